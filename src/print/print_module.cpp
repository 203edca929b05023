/*
 * Loads the print module by its library name, looks up the printer function it exports, and turns
 * a loading problem into a ModuleMissing error.
 */
#include "print/print_module.h"

#include "modules/loaded_module.h"
#include "print/page_printer.h"
#include "print/printer_error.h"

namespace print {

PagePrinter& LoadedPagePrinter()
{
    return modules::LoadedModule<PagePrinter>(
        "libparzello_print.so", "parzello_page_printer",
        [](const std::string& problem) { return PrinterError::ModuleMissing(problem.c_str()); });
}

} // namespace print
