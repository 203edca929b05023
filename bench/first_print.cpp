// The first "Drucken" of a freshly started window, on the default printer
// that the environment names: prints the processor time it took, in
// seconds, loading of the print module and its libraries included. Started
// by the print benchmark once per measurement, since a process loads the
// module only once.
#include "german_offscreen.h"

#include "app/mainunit.h"
#include "support/child_of.h"
#include "support/modal_box_watcher.h"

#include <QApplication>
#include <QPushButton>

#include <cstdio>
#include <ctime>

namespace {

double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char* argv[])
{
    UseGermanOffscreen();
    QApplication application(argc, argv);
    app::TMainForm form;
    form.show();
    ChildOf<QPushButton>(form, "RenderBtn")->click();
    QApplication::processEvents();

    const ModalBoxWatcher boxes;
    const double before = ProcessorSeconds();
    ChildOf<QPushButton>(form, "DurckBtn")->click();
    const double seconds = ProcessorSeconds() - before;
    if (!boxes.boxes().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(boxes.boxes().first().text));
        return 1;
    }
    std::printf("%.9f\n", seconds);
    return 0;
}
