/*
 * Builds one print job as a PDF in a temporary folder. The constructor checks the queue, sets the
 * writer's title, paper layout and resolution, and opens the painter. NextPage starts each further
 * page, and Finish closes the painter and hands the file to the queue.
 */
#include "print/print_job.h"

#include "print/printer_error.h"

#include <QPen>

namespace print {

// Members start in declaration order, so the queue and the temporary folder exist before file_
// takes its path and the writer is built on it.
PrintJob::PrintJob(const QString& title)
    : title_(title), file_(folder_.filePath(QStringLiteral("page.pdf"))), writer_(file_)
{
    if (!queue_.Exists())
        throw PrinterError::NoDefaultPrinter();
    if (!folder_.isValid())
        throw PrinterError::InvalidPrinter();
    writer_.setTitle(title_);
    // A layout the writer rejects fails the job. Where the queue names no paper, the writer keeps
    // its own page size.
    if (const std::optional<QPageLayout> layout = queue_.DefaultPageLayout())
        if (!writer_.setPageLayout(*layout))
            throw PrinterError::InvalidPrinter();
    // Where the queue names no resolution, the writer keeps its own 1200 dots
    // per inch.
    if (const int dotsPerInch = queue_.DefaultDotsPerInch(); dotsPerInch > 0)
        writer_.setResolution(dotsPerInch);
    if (!page_.begin(&writer_))
        throw PrinterError::InvalidPrinter();
    page_.setBrush(Qt::white);
    page_.setPen(QPen(Qt::black, 1));
}

void PrintJob::NextPage()
{
    if (!writer_.newPage())
        throw PrinterError::InvalidPrinter();
}

void PrintJob::Finish()
{
    // Ending the painter completes the PDF, which must happen before the file is submitted. Either
    // step failing is reported as an invalid printer.
    if (!page_.end() || !queue_.Submit(file_, title_))
        throw PrinterError::InvalidPrinter();
}

} // namespace print
