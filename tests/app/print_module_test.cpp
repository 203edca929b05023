#include "app/mainunit.h"
#include "support/child_of.h"
#include "support/modal_box_watcher.h"
#include "support/shown_main_form.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <link.h>

#include <string>
#include <vector>

namespace {

// The file names of every library the process has loaded so far.
std::vector<std::string> LoadedLibraries()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

const char* const printLibraries[] = {"libparzello_print.so", "libQt6PrintSupport", "libcups"};

bool Loaded(const char* library)
{
    for (const std::string& name : LoadedLibraries())
        if (name.find(library) != std::string::npos)
            return true;
    return false;
}

} // namespace

// Qt Print Support and CUPS come with the print module on the first print,
// not with the window.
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
        QVERIFY2(!Loaded(library), library);

    ModalBoxWatcher watcher;
    ChildOf<QPushButton>(*form, "DurckBtn")->click();
    QCOMPARE(watcher.takeOnlyBox().text,
             QStringLiteral("Zur Zeit ist kein Standard-Drucker gewählt."));
    for (const char* library : printLibraries)
        QVERIFY2(Loaded(library), library);
}

QTEST_MAIN(PrintModuleTest)
#include "print_module_test.moc"
