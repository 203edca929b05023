#include "app/print_job.h"

#include "app/printer_error.h"

#include <QFile>
#include <QPen>

#include <cups/cups.h>

#include <memory>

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

struct DestinationDeleter {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};

// Hands a finished PDF to the queue, with the defaults the user chose for
// it (a destination named "queue/instance" is an instance of the queue with
// options of its own). Returns whether the scheduler took the job.
bool SubmitToCups(const QString& destinationName, const QString& file, const QString& title)
{
    const QByteArray queue = destinationName.section(u'/', 0, 0).toUtf8();
    const QByteArray instance = destinationName.section(u'/', 1).toUtf8();
    const std::unique_ptr<cups_dest_t, DestinationDeleter> destination(cupsGetNamedDest(
        CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData()));
    if (!destination)
        return false;
    const int job =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, destination->name, QFile::encodeName(file).constData(),
                       title.toUtf8().constData(), destination->num_options, destination->options);
    return job != 0;
}

} // namespace

PrintJob::PrintJob(const QString& title)
    : title_(title), destination_(DefaultPrinter()),
      printer_(destination_, QPrinter::HighResolution)
{
    if (!printer_.isValid() || !folder_.isValid())
        throw PrinterError::InvalidPrinter();
    printer_.setDocName(title_);
    // Keeps the printer's page, margins and resolution.
    printer_.setOutputFileName(folder_.filePath(QStringLiteral("page.pdf")));
    if (!page_.begin(&printer_))
        throw PrinterError::InvalidPrinter();
    page_.setBrush(Qt::white);
    page_.setPen(QPen(Qt::black, 1));
}

void PrintJob::Finish()
{
    if (!page_.end() ||
        !SubmitToCups(destination_.printerName(), printer_.outputFileName(), title_))
        throw PrinterError::InvalidPrinter();
}
