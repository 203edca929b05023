#include "app/default_paper.h"

#include "app/page_printer.h"
#include "app/print_module.h"
#include "app/printer_error.h"

plan::Paper DefaultPrinterPaper()
{
    plan::Paper paper;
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
        paper.size = plan::PaperSize::A3;
        break;
    case QPageSize::Letter:
        paper.size = plan::PaperSize::Letter;
        break;
    default:
        return paper;
    }
    if (layout->orientation() == QPageLayout::Landscape)
        paper.orientation = plan::Orientation::Landscape;
    return paper;
}
