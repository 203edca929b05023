/*
 * Drives the accuracy window of the main form through its widgets as a user would. It opens the
 * window from its tool button, types key by key into named fields and reads the plain-text report.
 * The report follows the inputs, and bad or impossible input is named in it while no modal box
 * appears and the main window's results stay untouched. init gives each test a freshly shown main
 * form and a box watcher, and cleanup drops them. The helpers openWindow, report and type find
 * widgets through the fixture's child lookup on that form.
 */
#include "app/accuracy_pictures.h"
#include "app/accuracy_window.h"
#include "app/diagonal_sketch.h"
#include "app/mainunit.h"
#include "controls/numeric_spin_edit.h"
#include "support/child_of.h"
#include "support/main_form_fixture.h"
#include "support/modal_box_watcher.h"
#include "support/shown_main_form.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <memory>

// The fixture's form_ holds the main form that every helper searches.
class AccuracyWindowTest : public MainFormFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test slot and cleanup after it, so no test sees another's
    // window or typing.
    void init();
    void cleanup();

    void buttonSitsBesideTheFileCommandsWithItsGlyph();
    void windowIsMadeOnFirstUseAndLeavesTheMainWindowUsable();
    void followsTheInputsWhileTypingAndLeavesTheResultsAlone();
    void impossibleSetGivesItsReasonWithoutABox();
    void checkDiagonalGetsAVerdictAndNamesTheMisreading();
    void inputThatIsNoNumberIsNamedAndLeftOut();
    void closedWindowCatchesUpWhenOpenedAgain();
    void helpStatesTheModel();
    void englishSettingsWriteAndTakeAPoint();
    void repeatedReadingsAreTypedBesideTheChecks();
    void eachDiagonalFieldShowsItsLine();
    void picturesShowTheSuspectAndTheSources();
    void fitsTheScreenBesideTheMainWindow();

private:
    app::AccuracyWindow* openWindow() const;
    QString report() const;
    void type(const char* input, const QString& text) const;

    // This records modal boxes while a test runs. Tests assert that it saw none, or take the
    // single box they expect.
    std::unique_ptr<ModalBoxWatcher> boxes_;
};

void AccuracyWindowTest::init()
{
    form_ = ShowMainForm();
    boxes_ = std::make_unique<ModalBoxWatcher>();
}

void AccuracyWindowTest::cleanup()
{
    // The watcher is dropped before the form it was watching.
    boxes_.reset();
    form_.reset();
}

app::AccuracyWindow* AccuracyWindowTest::openWindow() const
{
    // Each call clicks the button again. The window is then looked up as a child of the form, and
    // qFatal stops the whole run if none exists.
    child<QToolButton>("accuracyButton")->click();
    auto* window = form_->findChild<app::AccuracyWindow*>();
    if (window == nullptr)
        qFatal("the accuracy window did not open");
    return window;
}

QString AccuracyWindowTest::report() const
{
    // The plain text lets the checks search for phrases without any markup.
    return child<QTextBrowser>("reportView")->toPlainText();
}

// Types as a user does: select what is there and type over it, key by key.
void AccuracyWindowTest::type(const char* input, const QString& text) const
{
    QWidget* field = child<QWidget>(input);
    // A numeric spin edit takes its typing in its inner line edit.
    if (auto* spinEdit = qobject_cast<controls::NumericSpinEdit*>(field))
        field = spinEdit->lineEdit();
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (edit == nullptr)
        qFatal("no input %s", input);
    // Selecting all first makes the key clicks replace the field's text instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void AccuracyWindowTest::buttonSitsBesideTheFileCommandsWithItsGlyph()
{
    auto* button = child<QToolButton>("accuracyButton");
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Panel3"));
    // The exact rectangle within Panel3 pins the button's place among the file commands.
    QCOMPARE(button->geometry(), QRect(372, 8, 121, 25));
    QCOMPARE(button->text(), QStringLiteral("&Genauigkeit..."));
    QVERIFY(button->autoRaise());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(!button->icon().isNull());
    // Both icon resources must exist, one at 16 × 16 and a double-size one at 32 × 32.
    QCOMPARE(QImage(QStringLiteral(":/images/accuracy.png")).size(), QSize(16, 16));
    QCOMPARE(QImage(QStringLiteral(":/images/accuracy@2x.png")).size(), QSize(32, 32));
}

void AccuracyWindowTest::windowIsMadeOnFirstUseAndLeavesTheMainWindowUsable()
{
    // No window exists until the first click, so it is made on first use.
    QVERIFY(form_->findChild<app::AccuracyWindow*>() == nullptr);
    app::AccuracyWindow* window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Genauigkeit und Kontrolle"));
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    // The window is a separate, non-modal top-level window, so the main window keeps taking input.
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    const QStringList classes = {"Klasse I", "Klasse II", "Klasse III", "unbekannt"};
    auto* tapeClass = ChildOf<QComboBox>(*window, "tapeClassBox");
    QCOMPARE(tapeClass->count(), 4);
    for (int i = 0; i < classes.size(); ++i)
        QCOMPARE(tapeClass->itemText(i), classes[i]);
    // The tape class defaults to the last item, and the handling field shows 0,01 with the German
    // decimal comma.
    QCOMPARE(tapeClass->currentText(), QStringLiteral("unbekannt"));
    QCOMPARE(ChildOf<QLineEdit>(*window, "handlingEdit")->text(), QStringLiteral("0,01"));

    // A second click reuses the existing window instead of making another.
    openWindow();
    QCOMPARE(form_->findChildren<app::AccuracyWindow*>().size(), 1);
}

void AccuracyWindowTest::followsTheInputsWhileTypingAndLeavesTheResultsAlone()
{
    openWindow();
    const QString atStart = report();
    // QVERIFY2 prints the whole report if the phrase is missing.
    QVERIFY2(atStart.contains(QStringLiteral("Fläche: 400")), qPrintable(atStart));
    QVERIFY(atStart.contains(QStringLiteral("Am meisten bringt:")));
    QVERIFY(atStart.contains(QStringLiteral("Rat:")));

    // QTRY_VERIFY keeps processing events until the condition holds or it times out, since the
    // report changes only after the typing is handled.
    type("obened", QStringLiteral("30"));
    QTRY_VERIFY(report() != atStart);
    type("untened", QStringLiteral("30"));
    QTRY_VERIFY2(report().contains(QStringLiteral("Fläche: 600,0")), qPrintable(report()));

    // The main window has not calculated and still does not.
    QCOMPARE(child<QLabel>("flachlabel")->text(), QStringLiteral("flachlabel"));
    // Area and Diagonal stay at 0.0 because the window works out its report without setting the
    // main form's results.
    QCOMPARE(form_->Area(), 0.0);
    QCOMPARE(form_->Diagonal(), 0.0);

    // A coarser tape changes nothing in the main window either, but widens
    // the area's range.
    child<QComboBox>("tapeClassBox")->setCurrentIndex(0);
    type("handlingEdit", QStringLiteral("0,05"));
    QTRY_VERIFY2(report().contains(QStringLiteral("Ablesen und Anlegen: ± 0,05 m")),
                 qPrintable(report()));
    QVERIFY(report().contains(QStringLiteral("Bandmaß: Klasse I")));
}

void AccuracyWindowTest::impossibleSetGivesItsReasonWithoutABox()
{
    openWindow();
    type("QuerEd", QStringLiteral("25"));
    // A cross piece of 25 m cannot close a triangle with the two 10 m parts, and the report names
    // all three lengths.
    QTRY_VERIFY2(report().contains(QStringLiteral("Das Querstück (25 m) ist länger als die beiden "
                                                  "Teilstücke links (10 m) und unten (10 m)")),
                 qPrintable(report()));
    // A negative length and a zero partial length each get their own reason.
    type("QuerEd", QStringLiteral("-3"));
    QTRY_VERIFY2(report().contains(QStringLiteral("Querstück ist negativ (-3 m)")),
                 qPrintable(report()));
    type("TeilLinksed", QStringLiteral("0"));
    QTRY_VERIFY2(report().contains(QStringLiteral("Teilstück links ist 0 m lang")),
                 qPrintable(report()));
    // None of the three impossible inputs raised a modal box.
    QVERIFY(boxes_->boxes().isEmpty());
    QCOMPARE(child<QLabel>("flachlabel")->text(), QStringLiteral("flachlabel"));
}

void AccuracyWindowTest::checkDiagonalGetsAVerdictAndNamesTheMisreading()
{
    openWindow();
    // The verdict for an agreeing check diagonal is ": passt", and the test also makes sure that
    // "passt nicht" does not appear.
    type("checkTopLeftEdit", QStringLiteral("28,29"));
    QTRY_VERIFY2(report().contains(QStringLiteral(": passt")), qPrintable(report()));
    QVERIFY(!report().contains(QStringLiteral("passt nicht")));

    // The left side read 1 m short: the check sees the plot as it is.
    type("linksed", QStringLiteral("19"));
    type("checkTopLeftEdit", QStringLiteral("28.28"));
    QTRY_VERIFY2(report().contains(QStringLiteral("passt nicht – mindestens ein Maß stimmt nicht")),
                 qPrintable(report()));
    // One check cannot tell the lengths it sees apart: it names them all,
    // the slip first, before any figure.
    QTRY_VERIFY2(report().contains(QStringLiteral(
                     "Seitenlänge links: 1 m zu kurz abgelesen passt zu einem Ablesefehler")),
                 qPrintable(report()));
    const QString shown = report();
    // The report groups the lengths the one check cannot tell apart, and this locates that group's
    // closing phrase.
    const qsizetype group = shown.indexOf(
        QStringLiteral(" – die Messungen können das nicht unterscheiden"));
    QVERIFY2(group >= 0, qPrintable(shown));
    // Searching backwards from the group finds the left side listed in front of it.
    QVERIFY(shown.lastIndexOf(QStringLiteral("Seitenlänge links, "), group) >= 0);
    // The sections must come in this order: the group, the area from all readings, the area from
    // the seven readings alone, then the overall misfit statement.
    QVERIFY(group < shown.indexOf(QStringLiteral("Fläche aus allen Maßen")));
    QVERIFY(shown.indexOf(QStringLiteral("Fläche aus allen Maßen")) <
            shown.indexOf(QStringLiteral("Fläche aus den sieben Maßen allein")));
    QVERIFY(shown.indexOf(QStringLiteral("Fläche aus den sieben Maßen allein")) <
            shown.indexOf(QStringLiteral("Die Maße passen nicht im Rahmen ihrer Unsicherheit")));
}

void AccuracyWindowTest::inputThatIsNoNumberIsNamedAndLeftOut()
{
    openWindow();
    // A word in the official area field is quoted back and left out, while the area from the
    // readings still shows.
    type("officialAreaEdit", QStringLiteral("vierhundert"));
    QTRY_VERIFY2(report().contains(QStringLiteral("Fläche laut Grundbuch: „vierhundert“ ist keine "
                                                  "Zahl über 0 und bleibt unberücksichtigt.")),
                 qPrintable(report()));
    QVERIFY(report().contains(QStringLiteral("Fläche: 400")));

    // A negative handling value is rejected too, and without it no area is reported.
    type("handlingEdit", QStringLiteral("-1"));
    QTRY_VERIFY2(report().contains(QStringLiteral("Ablesen und Anlegen: „-1“ ist keine Zahl ab 0")),
                 qPrintable(report()));
    QVERIFY(!report().contains(QStringLiteral("Fläche: 400")));
    QVERIFY(boxes_->boxes().isEmpty());
}

void AccuracyWindowTest::closedWindowCatchesUpWhenOpenedAgain()
{
    // Escape closes it as it closes a dialog; the main window stays.
    app::AccuracyWindow* window = openWindow();
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window));
    auto* field = ChildOf<QLineEdit>(*window, "officialAreaEdit");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(form_->isVisible());

    type("obened", QStringLiteral("30"));
    type("untened", QStringLiteral("30"));
    openWindow();
    QVERIFY(window->isVisible());
    QTRY_VERIFY2(report().contains(QStringLiteral("Fläche: 600,0")), qPrintable(report()));

    ChildOf<QPushButton>(*window, "closeButton")->click();
    QVERIFY(!window->isVisible());
}

void AccuracyWindowTest::helpStatesTheModel()
{
    app::AccuracyWindow* window = openWindow();
    ChildOf<QPushButton>(*window, "helpButton")->click();
    // takeOnlyBox expects exactly one box, and here it is the help text.
    const ModalBoxWatcher::SeenBox help = boxes_->takeOnlyBox();
    QCOMPARE(help.icon, QMessageBox::Information);
    // Plain words before the model.
    const qsizetype plain = help.text.indexOf(QStringLiteral("Was die Zahlen bedeuten"));
    // plain ≥ 0 together with plain < model also proves that the model phrase is present.
    const qsizetype model = help.text.indexOf(QStringLiteral("geteilt durch √3"));
    QVERIFY(plain >= 0 && plain < model);
    // Each phrase is checked on its own, and the failure message names the missing one.
    for (const char* part : {"in einem von zwanzig Fällen", "römische Ziffer I, II oder III in "
                             "einem Oval", "geteilt durch √3", "in allen sieben Maßen gleich",
                             "eine Standardabweichung", "± 2u"})
        QVERIFY2(help.text.contains(QString::fromUtf8(part)), part);
}

void AccuracyWindowTest::englishSettingsWriteAndTakeAPoint()
{
    // The old form is dropped before a new one is shown with US English settings.
    form_.reset();
    form_ = ShowMainForm(QLocale(QLocale::English, QLocale::UnitedStates));
    app::AccuracyWindow* window = openWindow();
    // In this locale the default handling value uses a decimal point.
    QCOMPARE(ChildOf<QLineEdit>(*window, "handlingEdit")->text(), QStringLiteral("0.01"));
    // A comma is no longer read as the decimal separator, so the value is rejected. With a point
    // it is accepted and echoed, and the area is printed with a point as well.
    type("checkTopLeftEdit", QStringLiteral("28,29"));
    QTRY_VERIFY2(report().contains(QStringLiteral("„28,29“ ist keine Zahl über 0")),
                 qPrintable(report()));
    type("checkTopLeftEdit", QStringLiteral("28.29"));
    QTRY_VERIFY2(report().contains(QStringLiteral("gemessen 28.29 m")), qPrintable(report()));
    QVERIFY(report().contains(QStringLiteral("Fläche: 400.")));
}

void AccuracyWindowTest::repeatedReadingsAreTypedBesideTheChecks()
{
    app::AccuracyWindow* window = openWindow();
    auto* repeats = ChildOf<QWidget>(*window, "repeatGroup");
    // The repeat group starts without rows. Each click on the add button adds one row of length
    // choice, reading and remove button.
    QVERIFY(repeats->findChildren<QLineEdit*>().isEmpty());
    ChildOf<QPushButton>(*window, "addRepeatButton")->click();
    ChildOf<QPushButton>(*window, "addRepeatButton")->click();
    const QList<QComboBox*> lengths = repeats->findChildren<QComboBox*>();
    const QList<QLineEdit*> readings = repeats->findChildren<QLineEdit*>();
    QCOMPARE(readings.size(), 2);
    // The choice lists nine lengths, from the left side to the lower-left to upper-right diagonal.
    QCOMPARE(lengths[0]->count(), 9);
    QCOMPARE(lengths[0]->itemText(0), QStringLiteral("Seitenlänge links"));
    QCOMPARE(lengths[0]->itemText(8), QStringLiteral("Diagonale unten links – oben rechts"));
    // The new row's reading takes the typing.
    QCOMPARE(window->focusWidget(), static_cast<QWidget*>(readings[1]));
    // Tab runs through the rows between the official area and the button.
    const QList<QToolButton*> removes = repeats->findChildren<QToolButton*>();
    QWidget* expectedOrder[] = {ChildOf<QLineEdit>(*window, "officialAreaEdit"),
                                lengths[0], readings[0], removes[0], lengths[1], readings[1],
                                removes[1], ChildOf<QPushButton>(*window, "addRepeatButton")};
    for (std::size_t i = 0; i + 1 < std::size(expectedOrder); ++i) {
        // Widgets that take no focus or are disabled are skipped, so each listed widget must be
        // the next one Tab reaches after the previous one.
        QWidget* next = expectedOrder[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || !next->isEnabled())
            next = next->nextInFocusChain();
        QCOMPARE(next, expectedOrder[i + 1]);
    }

    // Index 2 is the top side, as the report's wording for the repeat shows.
    lengths[1]->setCurrentIndex(2);
    QTest::keyClicks(readings[1], QStringLiteral("zwanzig"));
    QTRY_VERIFY2(report().contains(QStringLiteral("Wiederholung von Seitenlänge oben: „zwanzig“ "
                                                  "ist keine Zahl über 0")),
                 qPrintable(report()));
    // The remove button is the tool button in the same row widget as the reading. Clicking it
    // drops the row and its message.
    readings[1]->parentWidget()->findChild<QToolButton*>()->click();
    QTRY_VERIFY2(!report().contains(QStringLiteral("zwanzig")), qPrintable(report()));
    QTRY_COMPARE(repeats->findChildren<QLineEdit*>().size(), 1);
    QVERIFY(boxes_->boxes().isEmpty());
}

namespace {

// How far apart two colours are, channel by channel.
int ColourDistance(const QColor& a, const QColor& b)
{
    // The sum of the absolute differences of the three channels runs from 0 to 765. The tests
    // below treat under 128 as the same colour.
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

} // namespace

// Each diagonal's sketch draws its own corner-to-corner line in the
// highlight colour and leaves the other one out. The sketch is a plot inside
// a margin of 1.5 with its top-right corner a quarter of the height lower;
// the points a quarter of the way along each line are worked out here.
void AccuracyWindowTest::eachDiagonalFieldShowsItsLine()
{
    app::AccuracyWindow* window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QList<app::DiagonalSketch*> sketches = window->findChildren<app::DiagonalSketch*>();
    QCOMPARE(sketches.size(), 2);
    const char* edits[] = {"checkTopLeftEdit", "checkBottomLeftEdit"};
    for (int i = 0; i < 2; ++i) {
        app::DiagonalSketch* sketch = sketches[i];
        // Beside its own field.
        const QRect edit = ChildOf<QLineEdit>(*window, edits[i])->geometry();
        QVERIFY(edit.right() < sketch->geometry().left());
        QVERIFY(edit.center().y() >= sketch->geometry().top() &&
                edit.center().y() <= sketch->geometry().bottom());

        // w and h are the drawing's extent inside the 1.5 margin on each side.
        const double w = sketch->width() - 3.0;
        const double h = sketch->height() - 3.0;
        // This point lies a quarter of the way from the top-left (1.5, 1.5) to the bottom-right
        // (1.5 + w, 1.5 + h).
        const QPointF topLeftToBottomRight(1.5 + w / 4, 1.5 + h / 4);
        // This line runs from the bottom-left (1.5, 1.5 + h) up to the lowered top-right corner
        // (1.5 + w, 1.5 + h / 4). A quarter of the way along, y = 1.5 + h − (3h / 4) / 4, so for w
        // = h = 64 the point is (17.5, 53.5).
        const QPointF bottomLeftToTopRight(1.5 + w / 4, 1.5 + h - (h - h / 4) / 4);
        const QImage image = sketch->grab().toImage();
        // The grabbed image holds device pixels, so logical points are scaled by its ratio before
        // a pixel is read.
        const double scale = image.devicePixelRatio();
        const auto colourAt = [&image, scale](const QPointF& p) {
            return image.pixelColor(QPoint(int(p.x() * scale), int(p.y() * scale)));
        };
        const QColor highlight = sketch->palette().color(QPalette::Highlight);
        const QPointF own = i == 0 ? topLeftToBottomRight : bottomLeftToTopRight;
        const QPointF other = i == 0 ? bottomLeftToTopRight : topLeftToBottomRight;
        // The sketch's own line must be near the highlight colour at its sample point, and the
        // other line's point must be far from it.
        QVERIFY2(ColourDistance(colourAt(own), highlight) < 128, edits[i]);
        QVERIFY2(ColourDistance(colourAt(other), highlight) >= 128, edits[i]);
    }
}

void AccuracyWindowTest::picturesShowTheSuspectAndTheSources()
{
    app::AccuracyWindow* window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* pictures = window->findChild<app::AccuracyPictures*>();
    QVERIFY(pictures != nullptr);
    // This counts the pixels of exactly (200, 30, 30). There are none before any reading is
    // suspect.
    const auto redPixels = [pictures] {
        const QImage image = pictures->grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += image.pixelColor(x, y) == QColor(200, 30, 30) ? 1 : 0;
        return red;
    };
    QCOMPARE(redPixels(), 0);
    // The left side read a metre short: the check that reaches it does not
    // fit, and the slip rule puts the left side first in its group.
    type("linksed", QStringLiteral("19"));
    type("checkTopLeftEdit", QStringLiteral("28,28"));
    QTRY_VERIFY2(report().contains(QStringLiteral("Seitenlänge links: 1 m zu kurz abgelesen")),
                 qPrintable(report()));
    QTRY_VERIFY(redPixels() > 0);
    // Drawn at the screen's own scale, not blown up from a smaller picture.
    const QImage image = pictures->grab().toImage();
    // The image carries the widget's own device pixel ratio and is larger by that factor, so it
    // was drawn at full resolution.
    QCOMPARE(image.devicePixelRatio(), pictures->devicePixelRatioF());
    QCOMPARE(image.size(), pictures->size() * pictures->devicePixelRatioF());
}

// At any scale the whole window, its buttons included, lies on the screen,
// and beside the main window wherever the screen leaves it room.
void AccuracyWindowTest::fitsTheScreenBesideTheMainWindow()
{
    app::AccuracyWindow* window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The available geometry leaves out the parts of the screen that the system reserves.
    const QRect screen = form_->screen()->availableGeometry();
    QVERIFY2(screen.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1 on %2").arg(
                 QDebug::toString(window->frameGeometry()), QDebug::toString(screen))));
    auto* close = ChildOf<QPushButton>(*window, "closeButton");
    // The close button's rectangle is mapped to global coordinates so it can be compared with the
    // screen.
    QVERIFY(screen.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));

    // Beside, where the room there takes the inputs.
    const QRect main = form_->frameGeometry();
    // The room is the wider of the free strips to the right and to the left of the main window.
    const int room = std::max(screen.right() - main.right(), main.left() - screen.left());
    // The window must be at least as wide as the input panel wants to be.
    const int inputs = ChildOf<QWidget>(*window, "inputPanel")->sizeHint().width();
    QVERIFY(window->width() >= inputs);
    // The window must stay clear of the main window only where that room fits the window plus 8
    // pixels. Otherwise overlapping is allowed.
    if (room >= window->width() + 8)
        QVERIFY2(!window->frameGeometry().intersects(main),
                 qPrintable(QStringLiteral("%1 over %2").arg(
                     QDebug::toString(window->frameGeometry()), QDebug::toString(main))));
}

QTEST_MAIN(AccuracyWindowTest)
#include "accuracy_window_test.moc"
