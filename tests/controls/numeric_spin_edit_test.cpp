/*
 * Qt Test checks of NumericSpinEdit in a German locale, where the comma is the decimal separator.
 * value() parses the current text each time, setValue writes two decimals, typed keys are filtered
 * while pasted text is not, and arrows and spin steps move by one. Wheel and page keys, Enter,
 * Return and Escape, and the context menu are checked to be left to the window or the plain line
 * edit. init builds a fresh window before every test slot, so no test depends on another's text or
 * focus.
 */
#include "controls/numeric_spin_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

class NumericSpinEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void valueReadsTheCurrentTextEveryTime_data();
    void valueReadsTheCurrentTextEveryTime();
    void settingAValueWritesTwoDecimals();
    void typingIsFilteredKeyByKey();
    void pastingIsNotFiltered();
    void arrowsAndSpinButtonsStepByOne();
    void theWheelPassesOnToWhatScrolls();
    void pageKeysGoToTheWindow();
    void contextMenuHasNoSteps();
    void leavingTheFieldChangesNothing();
    void enterAndEscapeGoToTheWindow();

private:
    std::unique_ptr<QWidget> window_;
    NumericSpinEdit* edit_ = nullptr;
};

// Runs before each test slot; replacing window_ deletes the previous window and, with it, the edit
// it owned as parent.
void NumericSpinEditTest::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window_ = std::make_unique<QWidget>();
    edit_ = new NumericSpinEdit(window_.get());
    // The second field gives Tab a place to move focus to in leavingTheFieldChangesNothing.
    new QLineEdit(window_.get());
    window_->show();
    // Key clicks reach the edit only once the window is active; if it never activates, the test
    // fails here.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    edit_->setFocus();
}

// Text that does not parse in the German locale, including a point used as the separator, reads as
// 0.0, and the text itself is left as it was.
void NumericSpinEditTest::valueReadsTheCurrentTextEveryTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "14,14" << 14.14;
    QTest::newRow("blanks and sign") << " -2,5 " << -2.5;
    QTest::newRow("exponent") << "1,5E3" << 1500.0;
    QTest::newRow("point is no separator here") << "14.14" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "zwanzig" << 0.0;
}

void NumericSpinEditTest::valueReadsTheCurrentTextEveryTime()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    edit_->lineEdit()->setText(text);
    QCOMPARE(edit_->value(), value);
    QCOMPARE(edit_->text(), text);
}

void NumericSpinEditTest::settingAValueWritesTwoDecimals()
{
    edit_->setValue(20);
    QCOMPARE(edit_->text(), QStringLiteral("20,00"));
    // The value is then read back from the rounded text, so 14.142135623730951 comes back as
    // 14.14.
    edit_->setValue(14.142135623730951);
    QCOMPARE(edit_->text(), QStringLiteral("14,14"));
    QCOMPARE(edit_->value(), 14.14);
}

void NumericSpinEditTest::typingIsFilteredKeyByKey()
{
    edit_->lineEdit()->clear();
    // The a and the x, the second comma, the lowercase e and the point are dropped. The digits,
    // the first comma, the minus, the E and the plus stay.
    QTest::keyClicks(edit_, QStringLiteral("1a2,3,4x-E5e+."));
    QCOMPARE(edit_->text(), QStringLiteral("12,34-E5+"));
}

void NumericSpinEditTest::pastingIsNotFiltered()
{
    edit_->lineEdit()->clear();
    QApplication::clipboard()->setText(QStringLiteral("12 Meter"));
    // Ctrl+V inserts the clipboard text whole, and the unparsable result reads as 0.
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit_->text(), QStringLiteral("12 Meter"));
    QCOMPARE(edit_->value(), 0.0);
}

void NumericSpinEditTest::arrowsAndSpinButtonsStepByOne()
{
    edit_->lineEdit()->setText(QStringLiteral("2,5"));
    // Up from 2,5 gives 3,50, and two Downs give 1,50. Text that does not parse steps from 0, so
    // stepUp on it gives 1,00.
    QTest::keyClick(edit_, Qt::Key_Up);
    QCOMPARE(edit_->text(), QStringLiteral("3,50"));
    QTest::keyClick(edit_, Qt::Key_Down);
    QTest::keyClick(edit_, Qt::Key_Down);
    QCOMPARE(edit_->text(), QStringLiteral("1,50"));
    edit_->lineEdit()->setText(QStringLiteral("kein"));
    edit_->stepUp();
    QCOMPARE(edit_->text(), QStringLiteral("1,00"));
    edit_->setValue(-1e30);
    // A step of one at -1e30 leaves the value comparing equal to -1e30.
    edit_->stepDown();
    QCOMPARE(edit_->value(), -1e30);
}

// An event the field ignores goes on to its parents, up to whatever
// scrolls.
void NumericSpinEditTest::theWheelPassesOnToWhatScrolls()
{
    edit_->setValue(20);
    const QPoint inside = edit_->rect().center();
    for (const int notches : {3, -3}) {
        // One notch is DefaultDeltasPerStep, so each event turns three notches up or down over the
        // centre of the field.
        QWheelEvent turn(inside, edit_->mapToGlobal(inside), QPoint(),
                         QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit_, &turn);
        QVERIFY(!turn.isAccepted());
    }
    QCOMPARE(edit_->text(), QStringLiteral("20,00"));
}

void NumericSpinEditTest::pageKeysGoToTheWindow()
{
    edit_->setValue(20);
    for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(edit_, &press);
        QVERIFY(!press.isAccepted());
        // The key is also sent as a QTest click, and the text must still read 20,00 after both
        // keys.
        QTest::keyClick(edit_, key);
    }
    QCOMPARE(edit_->text(), QStringLiteral("20,00"));
}

// The menu offers what the text field's own menu offers, and nothing more.
void NumericSpinEditTest::contextMenuHasNoSteps()
{
    const auto texts = [](const QMenu& menu) {
        QStringList found;
        for (const QAction* action : menu.actions())
            if (!action->isSeparator())
                found << action->text();
        return found;
    };
    // The line edit's own standard menu serves as the reference list, and the unique_ptr frees it.
    const std::unique_ptr<QMenu> fieldMenu(edit_->lineEdit()->createStandardContextMenu());
    QStringList shown;
    // The zero-delay timer runs from the event loop while the menu is open: it records the menu's
    // entries and closes it so that sendEvent can return. If no popup is active, shown stays empty
    // and the check below fails.
    QTimer::singleShot(0, this, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = texts(*menu);
            menu->close();
        }
    });
    const QPoint inside = edit_->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, inside, edit_->mapToGlobal(inside));
    QApplication::sendEvent(edit_, &request);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown, texts(*fieldMenu));
}

void NumericSpinEditTest::leavingTheFieldChangesNothing()
{
    edit_->lineEdit()->clear();
    QTest::keyClicks(edit_, QStringLiteral("7,"));
    QTest::keyClick(edit_, Qt::Key_Tab);
    QVERIFY(!edit_->hasFocus());
    // The half-typed "7," stays as typed, since leaving the field neither completes nor reformats
    // it.
    QCOMPARE(edit_->text(), QStringLiteral("7,"));
}

void NumericSpinEditTest::enterAndEscapeGoToTheWindow()
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(edit_, &press);
        QVERIFY2(!press.isAccepted(), "the spin edit kept a key meant for the window");
    }
}

// QTEST_MAIN builds the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(NumericSpinEditTest)
#include "numeric_spin_edit_test.moc"
