#include "app/print_job.h"

#include "app/cups_queue.h"
#include "app/printer_error.h"

#include <QPen>

namespace {

// Qt makes a printer even when no default one is set, and it then quietly
// writes a PDF file; so the default printer is asked for first.
QPrinterInfo DefaultPrinter()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        throw PrinterError::NoDefaultPrinter();
    return printer;
}

} // namespace

PrintJob::PrintJob(const QString& title)
    : title_(title), destination_(DefaultPrinter()),
      printer_(destination_, QPrinter::HighResolution)
{
    if (!printer_.isValid() || !folder_.isValid())
        throw PrinterError::InvalidPrinter();
    printer_.setDocName(title_);
    // From here on Qt's PDF engine answers, which knows nothing of the queue:
    // its paper, orientation, printable area and resolution are set anew.
    printer_.setOutputFileName(folder_.filePath(QStringLiteral("page.pdf")));
    const CupsQueue queue(destination_.printerName());
    if (const std::optional<QPageLayout> layout = queue.DefaultPageLayout())
        if (!printer_.setPageLayout(*layout))
            throw PrinterError::InvalidPrinter();
    if (const int dotsPerInch = queue.DefaultDotsPerInch(); dotsPerInch > 0)
        printer_.setResolution(dotsPerInch);
    if (!page_.begin(&printer_))
        throw PrinterError::InvalidPrinter();
    page_.setBrush(Qt::white);
    page_.setPen(QPen(Qt::black, 1));
}

void PrintJob::Finish()
{
    if (!page_.end() ||
        !CupsQueue(destination_.printerName()).Submit(printer_.outputFileName(), title_))
        throw PrinterError::InvalidPrinter();
}
