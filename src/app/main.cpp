#include "app/mainunit.h"
#include "command_line/start.h"

#include <QApplication>

namespace {

int RunMainWindow(const QString& fileToOpen)
{
    app::TMainForm mainForm;
    mainForm.show();
    // Takes the keyboard at once, also where no window manager hands it over.
    mainForm.activateWindow();
    // Once the window is up, so that a message about the file shows over it.
    if (!fileToOpen.isEmpty())
        QMetaObject::invokeMethod(
            &mainForm, [&mainForm, &fileToOpen] { mainForm.OpenCalculationFile(fileToOpen); },
            Qt::QueuedConnection);
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    return command_line::Start(argc, argv, RunMainWindow);
}
