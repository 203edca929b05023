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

using Destination = std::unique_ptr<cups_dest_t, DestinationDeleter>;

// A destination named "queue/instance" is an instance of the queue with
// options of its own.
Destination NamedDestination(const QString& destinationName)
{
    const QByteArray queue = destinationName.section(u'/', 0, 0).toUtf8();
    const QByteArray instance = destinationName.section(u'/', 1).toUtf8();
    return Destination(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                        instance.isEmpty() ? nullptr : instance.constData()));
}

// The resolution the printer prints at unless told otherwise, in dots per
// inch across; 0 when the queue does not say (a queue without a driver).
// Qt's own answer on this platform is always its PDF engine's 1200.
int DefaultDotsPerInch(const QString& destinationName)
{
    const Destination destination = NamedDestination(destinationName);
    if (!destination)
        return 0;
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, destination.get());
    if (info == nullptr)
        return 0;
    int dotsPerInch = 0;
    if (ipp_attribute_t* resolution = cupsFindDestDefault(CUPS_HTTP_DEFAULT, destination.get(),
                                                          info, "printer-resolution")) {
        int down = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int across = ippGetResolution(resolution, 0, &down, &units);
        dotsPerInch = units == IPP_RES_PER_INCH ? across : (across * 254 + 50) / 100;
    }
    cupsFreeDestInfo(info);
    return dotsPerInch;
}

// Hands a finished PDF to the queue, with the defaults the user chose for
// it. Returns whether the scheduler took the job.
bool SubmitToCups(const QString& destinationName, const QString& file, const QString& title)
{
    const Destination destination = NamedDestination(destinationName);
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
    // Keeps the printer's page and margins.
    printer_.setOutputFileName(folder_.filePath(QStringLiteral("page.pdf")));
    if (const int dotsPerInch = DefaultDotsPerInch(destination_.printerName()); dotsPerInch > 0)
        printer_.setResolution(dotsPerInch);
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
