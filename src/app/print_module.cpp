#include "app/print_module.h"

#include "app/page_printer.h"
#include "app/printer_error.h"
#include "modules/module_function.h"

PagePrinter& LoadedPagePrinter()
{
    // A module that failed to load is tried again on the next print.
    static PagePrinter* printer = nullptr;
    if (printer != nullptr)
        return *printer;
    const modules::ModuleFunction entry =
        modules::LoadModuleFunction("libparzello_print.so", "parzello_page_printer");
    if (entry.address == nullptr)
        throw PrinterError::ModuleMissing(entry.problem.c_str());
    printer = &reinterpret_cast<PagePrinter& (*)()>(entry.address)();
    return *printer;
}
