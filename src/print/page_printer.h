#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace print {

// Prints one page on the system's default printer, and tells its paper. The
// window sees only this; the print job behind it, with CUPS and its libraries, lives in a
// module of its own that is loaded on the first print (see print_module.h).
class PagePrinter {
public:
    // The page's painter, the printable area in dots and the printer's
    // resolution across in dots per inch.
    using DrawPage = std::function<void(QPainter& page, int width, int height, int dotsPerInchX)>;
    // The same for page `index` (the first is 0) of a job of several pages;
    // says whether another page follows.
    using DrawPageOfMany =
        std::function<bool(QPainter& page, int index, int width, int height, int dotsPerInchX)>;

    virtual ~PagePrinter() = default;

    // Starts a job with the title, has the page drawn and hands the job to
    // the printer; a job whose drawing fails is dropped. Throws PrinterError
    // when no default printer is set or it does not take the job.
    virtual void PrintPage(const QString& title, const DrawPage& draw) = 0;
    // The same with as many pages as the drawing asks for, each on the same
    // paper. The job reaches the printer only once its last page is drawn: a
    // job whose drawing fails on any page is dropped whole.
    virtual void PrintPages(const QString& title, const DrawPageOfMany& draw) = 0;

    // The default printer's paper, turned as its queue says, with its
    // unprintable edges as margins; nothing where no default printer is set
    // or its queue names no paper.
    virtual std::optional<QPageLayout> DefaultPageLayout() = 0;
};

// The one function the print module exports, by this name.
extern "C" PagePrinter& parzello_page_printer();

} // namespace print
