#pragma once

#include "print/cups_queue.h"

#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QTemporaryDir>

namespace print {

// Pages for the system's default printer, on the queue's own paper,
// orientation and printable area, at its own resolution and without a
// dialog. The pages are drawn into a temporary PDF
// and handed to CUPS only when the last is complete: Qt's own CUPS engine can
// neither abort a page once begun nor tell when the scheduler refuses it, so
// a job that fails half-way would print a broken page and a refused one
// would vanish without a word. Since the queue's paper and resolution come
// from CUPS too, Qt's PDF writer is all the job needs of Qt: Qt Print Support
// and its CUPS plugin would only ask the scheduler the same once more.
class PrintJob {
public:
    // Starts the job and its page. Throws PrinterError when no default
    // printer is set or it cannot be opened.
    explicit PrintJob(const QString& title);
    // A job that was not finished is dropped: nothing reaches the printer.
    ~PrintJob() = default;

    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The page, with a white solid brush behind texts and a pen one dot wide.
    // Device units are printer dots, the origin at the printable area's
    // top-left corner.
    QPainter& Page() { return page_; }
    // The printable area in dots.
    int PageWidth() const { return writer_.width(); }
    int PageHeight() const { return writer_.height(); }
    int DotsPerInchX() const { return writer_.logicalDpiX(); }

    // Ends the page and begins the next one, on the same paper.
    void NextPage();

    // Ends the page and hands the job to the printer. Throws PrinterError
    // when the printer does not take it.
    void Finish();

private:
    QString title_;
    CupsQueue queue_;
    QTemporaryDir folder_;
    QString file_;
    QPdfWriter writer_;
    // Declared last, so that it ends before the writer and the folder go.
    QPainter page_;
};

} // namespace print
