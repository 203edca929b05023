#include "app/mainunit.h"
#include "support/child_of.h"
#include "support/loaded_library.h"
#include "support/modal_box_watcher.h"
#include "support/shown_main_form.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

const char* const printLibraries[] = {"libparzello_print.so", "libcups"};

} // namespace

// CUPS comes with the print module on the first print, not with the window.
class PrintModuleTest : public QObject {
    Q_OBJECT

private slots:
    void printLibrariesLoadOnTheFirstPrint();
};

void PrintModuleTest::printLibrariesLoadOnTheFirstPrint()
{
    // No print scheduler at all: the print fails with the window's message
    // instead of reaching a printer of this machine.
    qputenv("CUPS_SERVER", QFile::encodeName(QDir::temp().filePath("parzello-no-cups.sock")));
    const auto form = ShowMainForm();
    ChildOf<QTabWidget>(*form, "PageControl1")->setCurrentIndex(1);
    QTest::qWait(50);
    for (const char* library : printLibraries)
        QVERIFY2(!IsLoaded(library), library);

    ModalBoxWatcher watcher;
    ChildOf<QPushButton>(*form, "DurckBtn")->click();
    QCOMPARE(watcher.takeOnlyBox().text,
             QStringLiteral("Zur Zeit ist kein Standard-Drucker gewählt."));
    for (const char* library : printLibraries)
        QVERIFY2(IsLoaded(library), library);
}

QTEST_MAIN(PrintModuleTest)
#include "print_module_test.moc"
