/*
 * Tests NumericSpinEdit on its own, inside a plain window under a German default locale, with a
 * second line edit only there to take the focus. Reading value parses the current text every time,
 * with a decimal comma and 0 for text that does not parse, while setValue writes two decimals.
 * Typed keys are filtered one by one but pasted text is not; arrows and spin buttons step by one;
 * Return, Enter and Escape are left unaccepted.
 */
#include "controls/numeric_spin_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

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
    void leavingTheFieldChangesNothing();
    void enterAndEscapeGoToTheWindow();

private:
    std::unique_ptr<QWidget> window_;
    NumericSpinEdit* edit_ = nullptr;
};

void NumericSpinEditTest::init()
{
    // Set before the edit is built, so the comma is its decimal separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window_ = std::make_unique<QWidget>();
    edit_ = new NumericSpinEdit(window_.get());
    // Gives Tab a place to move the focus to in leavingTheFieldChangesNothing.
    new QLineEdit(window_.get());
    window_->show();
    // Keys only reach the edit once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    edit_->setFocus();
}

void NumericSpinEditTest::valueReadsTheCurrentTextEveryTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "14,14" << 14.14;
    QTest::newRow("blanks and sign") << " -2,5 " << -2.5;
    QTest::newRow("exponent") << "1,5E3" << 1500.0;
    // Under the German locale a point is not read as a decimal separator, so the whole text reads
    // as 0.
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
    edit_->setValue(14.142135623730951);
    QCOMPARE(edit_->text(), QStringLiteral("14,14"));
    // value reads the text back, so it gives the rounded 14.14, not the number that was set.
    QCOMPARE(edit_->value(), 14.14);
}

void NumericSpinEditTest::typingIsFilteredKeyByKey()
{
    edit_->lineEdit()->clear();
    // Digits, a single comma, the minus, a capital E and the plus are kept; a, x, the lower-case
    // e, the second comma and the point are dropped.
    QTest::keyClicks(edit_, QStringLiteral("1a2,3,4x-E5e+."));
    QCOMPARE(edit_->text(), QStringLiteral("12,34-E5+"));
}

void NumericSpinEditTest::pastingIsNotFiltered()
{
    edit_->lineEdit()->clear();
    QApplication::clipboard()->setText(QStringLiteral("12 Meter"));
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit_->text(), QStringLiteral("12 Meter"));
    QCOMPARE(edit_->value(), 0.0);
}

void NumericSpinEditTest::arrowsAndSpinButtonsStepByOne()
{
    edit_->lineEdit()->setText(QStringLiteral("2,5"));
    QTest::keyClick(edit_, Qt::Key_Up);
    QCOMPARE(edit_->text(), QStringLiteral("3,50"));
    QTest::keyClick(edit_, Qt::Key_Down);
    QTest::keyClick(edit_, Qt::Key_Down);
    QCOMPARE(edit_->text(), QStringLiteral("1,50"));
    edit_->lineEdit()->setText(QStringLiteral("kein"));
    edit_->stepUp();
    // The unreadable text counts as 0, so one step up gives 1,00.
    QCOMPARE(edit_->text(), QStringLiteral("1,00"));
    edit_->setValue(-1e30);
    edit_->stepDown();
    // 1 is far below the precision of a double near 1e30, so the step leaves the value as it was.
    QCOMPARE(edit_->value(), -1e30);
}

void NumericSpinEditTest::leavingTheFieldChangesNothing()
{
    edit_->lineEdit()->clear();
    QTest::keyClicks(edit_, QStringLiteral("7,"));
    QTest::keyClick(edit_, Qt::Key_Tab);
    QVERIFY(!edit_->hasFocus());
    QCOMPARE(edit_->text(), QStringLiteral("7,"));
}

void NumericSpinEditTest::enterAndEscapeGoToTheWindow()
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(edit_, &press);
        // Leaving the key unaccepted is what lets the window act on it.
        QVERIFY2(!press.isAccepted(), "the spin edit kept a key meant for the window");
    }
}

QTEST_MAIN(NumericSpinEditTest)
#include "numeric_spin_edit_test.moc"
