/*
 * Drives the main form through its inputs, its calculate button and its tab widget, then reads
 * back the three result labels and the form's computed values. The form, the child lookup and the
 * helpers for setting and reading the seven inputs and the labels come from the MainFormFixture
 * base; each test shows a fresh form in init and drops it in cleanup. A ModalBoxWatcher records
 * the message boxes, so a failing calculation is checked by the box's title, text and icon. The
 * tests cover the start state, calculations that succeed or fail, a change of locale, keys and the
 * smallest window size.
 */
#include "app/mainunit.h"
#include "controls/numeric_spin_edit.h"
#include "support/main_form_fixture.h"
#include "support/modal_box_watcher.h"
#include "support/shown_main_form.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

class MainFormTest : public MainFormFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithItsDesignedLookAndStartValues();
    void enterInAnInputCalculatesTheStartValues();
    void calculationShowsLabels_data();
    void calculationShowsLabels();
    void failingCalculationKeepsLabelsAndShowsResultTab_data();
    void failingCalculationKeepsLabelsAndShowsResultTab();
    void failingDiagonalKeepsOnlyTheOldDiagonal();
    void everyArrivalOnTheResultTabRecalculates();
    void changingInputsOnTheResultTabChangesNoLabel();
    void englishLocaleWritesADecimalPoint();
    void escapeDoesNothing();
    void tabGoesRoundTheResultTabInItsOrder();
    void cannotBeMadeSmallerThanDesigned();
};

void MainFormTest::init()
{
    form_ = ShowMainForm();
}

void MainFormTest::cleanup()
{
    form_.reset();
}

void MainFormTest::opensWithItsDesignedLookAndStartValues()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Parzello 1.0"));
    // The designed 696 × 480 with the frame a window manager adds.
    QCOMPARE(form_->width(), 688);
    QCOMPARE(child<QTabWidget>("PageControl1")->currentIndex(), 0);
    QCOMPARE(child<QTabWidget>("PageControl1")->tabText(1),
             QStringLiteral("Grundstücksfläche berechnen"));
    QCOMPARE(inputTexts(), startInputTexts);
    // Before any calculation the three labels still carry their design-time text.
    QCOMPARE(labels(), QStringList({"flachlabel", "flachlabel", "flachlabel"}));
    // The angle is held in radians, and π / 2 is the 90° shown once calculated; the area stays 0
    // until a calculation succeeds.
    QCOMPARE(form_->Angle(), M_PI / 2);
    QCOMPARE(form_->Area(), 0.0);
    QVERIFY(!form_->windowIcon().isNull());
}

void MainFormTest::enterInAnInputCalculatesTheStartValues()
{
    auto* first = child<controls::NumericSpinEdit>("linksed");
    first->setFocus();
    // Return in an input both calculates and switches to the result tab. The start values are 20 ×
    // 20, giving 400 m², 90 ° and a diagonal of 20·√2 ≈ 28.284, which Diagonal() holds already
    // rounded to 28.28.
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(child<QTabWidget>("PageControl1")->currentIndex(), 1);
    QCOMPARE(labels(), QStringList({"400 m²", "90 °", "28,28 m"}));
    QCOMPARE(form_->Area(), 400.0);
    QCOMPARE(form_->AngleDegrees(), 90.0);
    QCOMPARE(form_->Diagonal(), 28.28);
}

void MainFormTest::calculationShowsLabels_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");
    // Sides 3, 3, 4 and 4 give 4 × 3 = 12 m² and a 5 m diagonal; the last three inputs are the p,
    // u and q the row names refer to.
    QTest::newRow("4 x 3 rectangle")
        << QStringList{"3", "3", "4", "4", "3", "4", "5"} << QStringList{"12 m²", "90 °", "5 m"};
    // The diagonal √(0.375² + 0.5²) = √0.390625 = 0.625 is an exact binary tie at two decimals and
    // is shown as 0,62, rounded to the even digit; the area 0.1875 becomes 0,19.
    QTest::newRow("halves to even")
        << QStringList{"0,375", "0,375", "0,5", "0,5", "0,1875", "0,25", "0,3125"}
        << QStringList{"0,19 m²", "90 °", "0,62 m"};
    // p = 10 and u = 4 give |p − u| = 6 = q, a flat case whose area, angle and diagonal all come
    // out 0.
    QTest::newRow("q = |p - u|") << QStringList{"20", "20", "20", "20", "10", "4", "6"}
                                 << QStringList{"0 m²", "0 °", "0 m"};
    // 2E1, " 20 ", +20 and 20,0 all read as 20 and 1E1 as 10, so the result equals the start
    // values.
    QTest::newRow("typed text with an exponent")
        << QStringList{"2E1", " 20 ", "+20", "20,0", "1E1", "10", "14,14"}
        << QStringList{"400 m²", "90 °", "28,28 m"};
}

void MainFormTest::calculationShowsLabels()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    ModalBoxWatcher watcher;
    setInputs(inputs);
    child<QPushButton>("RenderBtn")->click();
    QCOMPARE(labels(), expected);
    QVERIFY(watcher.boxes().isEmpty());
}

void MainFormTest::failingCalculationKeepsLabelsAndShowsResultTab_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message");
    QTest::newRow("p = 0") << QStringList{"20", "20", "20", "20", "0", "10", "14,14"}
                           << "Floating point division by zero.";
    // Letters read as 0, as numeric_spin_edit_test shows, so this row fails exactly like p = 0.
    QTest::newRow("p is no number") << QStringList{"20", "20", "20", "20", "zehn", "10", "14,14"}
                                    << "Floating point division by zero.";
    QTest::newRow("q = 25") << QStringList{"20", "20", "20", "20", "10", "10", "25"}
                            << "Invalid floating point operation.";
    // Squaring 1E155 gives 1E310, beyond the largest double (about 1.8E308), hence the overflow
    // message.
    QTest::newRow("huge lengths") << QStringList{"1E155", "1E155", "1E155", "1E155", "3", "4", "5"}
                                  << "Floating point overflow.";
}

void MainFormTest::failingCalculationKeepsLabelsAndShowsResultTab()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    ModalBoxWatcher watcher;
    auto* pages = child<QTabWidget>("PageControl1");

    // Before any success the labels keep their design-time text.
    setInputs(inputs);
    child<QPushButton>("RenderBtn")->click();
    ModalBoxWatcher::SeenBox box = watcher.takeOnlyBox();
    QCOMPARE(box.title, QStringLiteral("Parzello"));
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, QMessageBox::Critical);
    // The result tab is shown even though the calculation failed.
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(labels(), QStringList({"flachlabel", "flachlabel", "flachlabel"}));
    QCOMPARE(form_->Angle(), M_PI / 2);

    // After a success they keep that calculation's figures.
    pages->setCurrentIndex(0);
    setInputs({"3", "3", "4", "4", "3", "4", "5"});
    child<QPushButton>("RenderBtn")->click();
    // Back to the input tab before clicking: a click while the result tab already shows calculates
    // nothing, as everyArrivalOnTheResultTabRecalculates checks.
    pages->setCurrentIndex(0);
    setInputs(inputs);
    child<QPushButton>("RenderBtn")->click();
    QCOMPARE(watcher.takeOnlyBox().text, message);
    QCOMPARE(labels(), QStringList({"12 m²", "90 °", "5 m"}));
    QCOMPARE(form_->Area(), 12.0);
    QCOMPARE(form_->Diagonal(), 5.0);
}

void MainFormTest::failingDiagonalKeepsOnlyTheOldDiagonal()
{
    ModalBoxWatcher watcher;
    auto* pages = child<QTabWidget>("PageControl1");
    // The first click calculates the start values, so the diagonal label holds 28,28 before the
    // failing run.
    child<QPushButton>("RenderBtn")->click();
    pages->setCurrentIndex(0);
    setInputs({"1", "1", "1E17", "1E17", "3", "4", "5"});
    child<QPushButton>("RenderBtn")->click();
    QCOMPARE(watcher.takeOnlyBox().text, QStringLiteral("Invalid floating point operation."));
    // Area and angle take the new run's figures; only the diagonal label and Diagonal() keep the
    // previous 28,28.
    QCOMPARE(labels(), QStringList({"0 m²", "90 °", "28,28 m"}));
    QCOMPARE(form_->Area(), 0.0);
    QCOMPARE(form_->Diagonal(), 28.28);
}

void MainFormTest::everyArrivalOnTheResultTabRecalculates()
{
    auto* pages = child<QTabWidget>("PageControl1");
    pages->setCurrentIndex(1);
    // Arriving on the result tab from the start calculates the start values.
    QCOMPARE(labels()[0], QStringLiteral("400 m²"));

    // Showing the result tab again while it shows runs nothing.
    setInputs({"3", "3", "4", "4", "3", "4", "5"});
    child<QPushButton>("RenderBtn")->click();
    QCOMPARE(labels()[0], QStringLiteral("400 m²"));

    pages->setCurrentIndex(0);
    pages->setCurrentIndex(1);
    QCOMPARE(labels()[0], QStringLiteral("12 m²"));
}

void MainFormTest::changingInputsOnTheResultTabChangesNoLabel()
{
    child<QPushButton>("RenderBtn")->click();
    setInputs({"3", "3", "4", "4", "3", "4", "5"});
    // Inputs changed while the result tab shows leave the earlier labels as they were.
    QCOMPARE(labels(), QStringList({"400 m²", "90 °", "28,28 m"}));
}

void MainFormTest::englishLocaleWritesADecimalPoint()
{
    // The old form goes first, so the new one is built while the English default is in force.
    form_.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    form_ = std::make_unique<app::TMainForm>();
    QCOMPARE(child<controls::NumericSpinEdit>("QuerEd")->text(), QStringLiteral("14.14"));
    child<QPushButton>("RenderBtn")->click();
    QCOMPARE(labels(), QStringList({"400 m²", "90 °", "28.28 m"}));

    // A change of the regional settings is followed from then on.
    form_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    // The labels now write a decimal comma again, although QLocale's default is still English.
    child<QTabWidget>("PageControl1")->setCurrentIndex(0);
    setInputs({"0,375", "0,375", "0,5", "0,5", "0,1875", "0,25", "0,3125"});
    child<QPushButton>("RenderBtn")->click();
    QCOMPARE(labels(), QStringList({"0,19 m²", "90 °", "0,62 m"}));
}

void MainFormTest::escapeDoesNothing()
{
    ModalBoxWatcher watcher;
    auto* first = child<controls::NumericSpinEdit>("linksed");
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Escape);
    QCOMPARE(child<QTabWidget>("PageControl1")->currentIndex(), 0);
    // Escape leaves the start text "20,00" untouched in the field.
    QCOMPARE(first->text(), QStringLiteral("20,00"));
    QVERIFY(form_->isVisible());
    QVERIFY(watcher.boxes().isEmpty());
}

// The switch, the heading and "Drucken" in that order, then the tab strip;
// the scroll box with the plan is no stop.
void MainFormTest::tabGoesRoundTheResultTabInItsOrder()
{
    auto* pages = child<QTabWidget>("PageControl1");
    pages->setCurrentIndex(1);
    QWidget* first = child<QWidget>("ShowDiagonal");
    first->setFocus();
    QList<QWidget*> stops;
    constexpr int mostStops = 20;
    // Stops once the focus is back on first, which is kept as the last entry, or after 20 presses
    // if it never returns.
    while (stops.size() < mostStops && (stops.isEmpty() || stops.last() != first)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget();
    }
    const QList<QWidget*> expected = {child<QWidget>("captionEd"), child<QWidget>("DurckBtn"),
                                      pages->tabBar(), first};
    QCOMPARE(stops, expected);
    QCOMPARE(pages->currentIndex(), 1);
}

// At 100 % the designed window fits the offscreen screen; at 200 % the
// screen, half as large, is the limit.
void MainFormTest::cannotBeMadeSmallerThanDesigned()
{
    const QSize designed = form_->size();
    const QSize screen = form_->screen()->availableGeometry().size();
    form_->resize(300, 200);
    // The designed size capped by the screen: on a large enough screen the window keeps its
    // designed size after being asked for 300 × 200.
    QCOMPARE(form_->size(), designed.boundedTo(screen));
    // A window capped by the screen may cut off its tool buttons, so they are only checked when
    // the full designed size fits.
    if (designed.boundedTo(screen) != designed)
        return;
    for (const char* button : {"exportButton", "accuracyButton"}) {
        const auto* tool = child<QToolButton>(button);
        // The button's rectangle, mapped into the form's coordinates, has to lie wholly inside the
        // form.
        QVERIFY2(form_->rect().contains(QRect(tool->mapTo(form_.get(), QPoint()), tool->size())),
                 button);
    }
}

QTEST_MAIN(MainFormTest)
#include "mainform_test.moc"
