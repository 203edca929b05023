#include "print/default_paper.h"

#include "print/page_printer.h"
#include "print/print_module.h"
#include "print/printer_error.h"

namespace print {

sheet::Paper DefaultPrinterPaper()
{
    sheet::Paper paper;
    // Asking the queue loads the print module; an export needs no printer,
    // so one that cannot be loaded leaves the paper at A4.
    std::optional<QPageLayout> layout;
    try {
        layout = LoadedPagePrinter().DefaultPageLayout();
    } catch (const PrinterError&) {
        return paper;
    }
    if (!layout)
        return paper;
    switch (layout->pageSize().id()) {
    case QPageSize::A4:
        break;
    case QPageSize::A3:
        paper.size = sheet::PaperSize::A3;
        break;
    case QPageSize::Letter:
        paper.size = sheet::PaperSize::Letter;
        break;
    default:
        return paper;
    }
    if (layout->orientation() == QPageLayout::Landscape)
        paper.orientation = sheet::Orientation::Landscape;
    return paper;
}

} // namespace print
