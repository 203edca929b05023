#include "app/default_paper.h"

#include "app/cups_queue.h"

#include <QPrinterInfo>

plan::Paper DefaultPrinterPaper()
{
    plan::Paper paper;
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return paper;
    const std::optional<QPageLayout> layout = CupsQueue(printer.printerName()).DefaultPageLayout();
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
