#include "modules/module_function.h"

#include <dlfcn.h>

namespace modules {

ModuleFunction LoadModuleFunction(const char* moduleFile, const char* functionName)
{
    // Functions are bound on their first call, as in any program, wherever a
    // library allows it: of Kerberos and GMP, which come with CUPS, a print
    // calls next to nothing, and binding all their functions up front was a
    // quarter of the print module's loading. A module's own symbols are all
    // found when it is linked (--no-undefined).
    void* module = dlopen(moduleFile, RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr)
        return {nullptr, dlerror()};
    void* function = dlsym(module, functionName);
    if (function == nullptr)
        return {nullptr, dlerror()};
    return {function, {}};
}

} // namespace modules
