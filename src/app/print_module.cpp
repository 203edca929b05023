#include "app/print_module.h"

#include "app/page_printer.h"
#include "app/printer_error.h"

#include <dlfcn.h>

namespace {

constexpr char moduleName[] = "libparzello_print.so";

} // namespace

PagePrinter& LoadedPagePrinter()
{
    // A module that failed to load is tried again on the next print.
    static PagePrinter* printer = nullptr;
    if (printer != nullptr)
        return *printer;
    // Functions are bound on their first call, as in any program, wherever a
    // library allows it: of Kerberos and GMP, which come with CUPS, a print
    // calls next to nothing, and binding all their functions up front was a
    // quarter of the loading. The module's own symbols are all found when it
    // is linked.
    void* module = dlopen(moduleName, RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr)
        throw PrinterError::ModuleMissing(dlerror());
    using Entry = PagePrinter& (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "parzello_page_printer"));
    if (entry == nullptr)
        throw PrinterError::ModuleMissing(dlerror());
    printer = &entry();
    return *printer;
}
