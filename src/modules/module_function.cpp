#include "modules/module_function.h"

#include <dlfcn.h>

namespace modules {

ModuleFunction LoadModuleFunction(const char* moduleFile, const char* functionName)
{
    // Immediate binding: a module that lacks a symbol fails here, with the
    // reason, instead of in the middle of its first use.
    void* module = dlopen(moduleFile, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        return {nullptr, dlerror()};
    void* function = dlsym(module, functionName);
    if (function == nullptr)
        return {nullptr, dlerror()};
    return {function, {}};
}

} // namespace modules
