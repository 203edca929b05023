/*
 * Prints through one PrintJob per call: the job is drawn first and finished last. A throw from the
 * drawing therefore leaves the job unfinished, and its destructor drops it.
 */
#include "print/cups_queue.h"
#include "print/page_printer.h"
#include "print/print_job.h"

namespace print {
namespace {

class CupsPagePrinter : public PagePrinter {
public:
    void PrintPage(const QString& title, const DrawPage& draw) override
    {
        PrintJob job(title);
        draw(job.Page(), job.PageWidth(), job.PageHeight(), job.DotsPerInchX());
        job.Finish();
    }

    void PrintPages(const QString& title, const DrawPageOfMany& draw) override
    {
        PrintJob job(title);
        // The callback says whether another page follows, and NextPage runs only then. A drawing
        // that returns false at index 0 prints one page with no blank page after it.
        for (int index = 0;
             draw(job.Page(), index, job.PageWidth(), job.PageHeight(), job.DotsPerInchX());
             ++index)
            job.NextPage();
        job.Finish();
    }

    std::optional<QPageLayout> DefaultPageLayout() override
    {
        return CupsQueue().DefaultPageLayout();
    }
};

} // namespace

// A function-local static: the one printer is built on the first call and lives until the program
// ends.
extern "C" PagePrinter& parzello_page_printer()
{
    static CupsPagePrinter printer;
    return printer;
}

} // namespace print
