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
    void* module = dlopen(moduleName, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        throw PrinterError::ModuleMissing(dlerror());
    using Entry = PagePrinter& (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "parzello_page_printer"));
    if (entry == nullptr)
        throw PrinterError::ModuleMissing(dlerror());
    printer = &entry();
    return *printer;
}
