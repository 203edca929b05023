#include "app/mainunit.h"
#include "controls/file_dialog.h"
#include "support/main_form_fixture.h"
#include "support/modal_box_watcher.h"
#include "support/shown_main_form.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <memory>

// The desktop's standard keys: Open, Save, Print and Quit, pressed
// while the keyboard is in one of the lengths, as a user types them.
class KeyboardShortcutsTest : public MainFormFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileKeysRunTheirDialogs_data();
    void fileKeysRunTheirDialogs();
    void printFromTheInputTabCalculatesFirst();
    void quitClosesTheWindow();

private:
    void press(QKeySequence::StandardKey key) const;
};

void KeyboardShortcutsTest::initTestCase()
{
    // No print scheduler at all: printing fails with the window's message
    // instead of reaching a printer of this machine.
    qputenv("CUPS_SERVER", QFile::encodeName(QDir::temp().filePath("parzello-no-cups.sock")));
}

void KeyboardShortcutsTest::init()
{
    form_ = ShowMainForm();
    child<QWidget>("linksed")->setFocus();
}

void KeyboardShortcutsTest::cleanup()
{
    form_.reset();
}

void KeyboardShortcutsTest::press(QKeySequence::StandardKey key) const
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    QVERIFY(!bindings.isEmpty());
    QTest::keySequence(QApplication::focusWidget(), bindings.front());
}

void KeyboardShortcutsTest::fileKeysRunTheirDialogs_data()
{
    QTest::addColumn<QKeySequence::StandardKey>("key");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Open") << QKeySequence::Open << "OpenDialog1";
    QTest::newRow("Save") << QKeySequence::Save << "SaveDialog1";
}

void KeyboardShortcutsTest::fileKeysRunTheirDialogs()
{
    QFETCH(QKeySequence::StandardKey, key);
    QFETCH(QString, dialog);

    QStringList ran;
    for (const char* name : {"OpenDialog1", "SaveDialog1"})
        child<FileDialog>(name)->setChooser([&ran, name](const QString&) {
            ran << QString::fromLatin1(name);
            return std::nullopt;
        });
    press(key);
    QCOMPARE(ran, QStringList{dialog});
}

void KeyboardShortcutsTest::printFromTheInputTabCalculatesFirst()
{
    ModalBoxWatcher watcher;
    press(QKeySequence::Print);
    QCOMPARE(child<QTabWidget>("PageControl1")->currentIndex(), 1);
    QCOMPARE(child<QLabel>("flachlabel")->text(), QStringLiteral("400 m²"));
    // The print itself was tried, and failed for want of a printer.
    QCOMPARE(watcher.takeOnlyBox().text,
             QStringLiteral("Zur Zeit ist kein Standard-Drucker gewählt."));
}

void KeyboardShortcutsTest::quitClosesTheWindow()
{
    // The desktop's key, or Ctrl+Q where its scheme has none, as here.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    QTest::keySequence(QApplication::focusWidget(),
                       quitKeys.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quitKeys.front());
    QVERIFY(!form_->isVisible());
}

QTEST_MAIN(KeyboardShortcutsTest)
#include "keyboard_shortcuts_test.moc"
