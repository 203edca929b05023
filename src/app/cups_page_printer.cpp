/*
 * Prints each page as one job: the callback draws on the job's page with its size and horizontal
 * resolution, then the job is finished.
 */
#include "app/cups_queue.h"
#include "app/page_printer.h"
#include "app/print_job.h"

namespace {

class CupsPagePrinter : public PagePrinter {
public:
    void PrintPage(const QString& title, const DrawPage& draw) override
    {
        PrintJob job(title);
        draw(job.Page(), job.PageWidth(), job.PageHeight(), job.DotsPerInchX());
        job.Finish();
    }

    std::optional<QPageLayout> DefaultPageLayout() override
    {
        return CupsQueue().DefaultPageLayout();
    }
};

} // namespace

// C linkage keeps the name unmangled; the one printer is made on the first call.
extern "C" PagePrinter& parzello_page_printer()
{
    static CupsPagePrinter printer;
    return printer;
}
