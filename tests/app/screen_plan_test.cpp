#include "app/mainunit.h"
#include "geometry/plan_corners.h"
#include "plan/draw_plan.h"
#include "plan/screen_target.h"
#include "support/main_form_fixture.h"
#include "support/modal_box_watcher.h"
#include "support/recording_canvas.h"
#include "support/shown_main_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <memory>

class ScreenPlanTest : public MainFormFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingInTheHeadingRedrawsAtOnceWithoutACalculation();
    void emptyingTheHeadingLeavesTheRestOfThePlan();
    void untickingTheDiagonalRedrawsWithoutIt();
    void onlyAChangedHeadingOrSwitchRedraws();
    void aHiddenPlanStillRunsTheSearch();
    void resizingTheWindowRefitsThePlan();
    void aFailingPlanIsReportedOnceAfterItsPaint();
    void windowOpensAsDesigned();
    void aFoldedSearchDrawsTheOutlineOfTheAreaAboveIt();
    void areaLineShowsTheLastAreaInTheLocalesForm_data();
    void areaLineShowsTheLastAreaInTheLocalesForm();

private:
    void showResults();
    QImage planOnScreen() const;
};

namespace {

// The heading stands at the top of the plan, the area line from row 40 on.
constexpr int headingRowsEnd = 38;

QImage Rows(const QImage& image, int from, int to)
{
    return image.copy(0, from, image.width(), to - from);
}

int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

bool AllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

void ScreenPlanTest::init()
{
    form_ = ShowMainForm();
}

void ScreenPlanTest::cleanup()
{
    form_.reset();
}

// Calculates the start values and waits until the plan has been painted.
void ScreenPlanTest::showResults()
{
    child<QPushButton>("RenderBtn")->click();
    QTRY_VERIFY(form_->CornerX() != 0.0);
    QCOMPARE(form_->Area(), 400.0);
}

// What the screen shows of the paint box now, without painting it anew.
QImage ScreenPlanTest::planOnScreen() const
{
    const QWidget* box = child<QWidget>("PaintBox1");
    const QPoint origin = box->mapTo(form_.get(), QPoint(0, 0));
    return form_->screen()
        ->grabWindow(form_->winId(), origin.x(), origin.y(), box->width(), box->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void ScreenPlanTest::typingInTheHeadingRedrawsAtOnceWithoutACalculation()
{
    showResults();
    setInput("linksed", QStringLiteral("25"));
    const QImage before = planOnScreen();
    QVERIFY(DarkPixels(before) > 0);

    auto* heading = child<QLineEdit>("captionEd");
    heading->setFocus();
    heading->end(false);
    QTest::keyClick(heading, Qt::Key_X);
    const QImage typed = planOnScreen();
    QVERIFY(Rows(typed, 0, headingRowsEnd) != Rows(before, 0, headingRowsEnd));
    // The left side's label now shows the typed 25 m ...
    QVERIFY(Rows(typed, headingRowsEnd, typed.height()) !=
            Rows(before, headingRowsEnd, before.height()));
    // ... while the figures are still those of the last calculation.
    QCOMPARE(form_->Area(), 400.0);
    QCOMPARE(child<QLabel>("flachlabel")->text(), QStringLiteral("400 m²"));

    // The drawing is there at once, before Qt's next paint.
    heading->setText(QStringLiteral("Flurstück 12"));
    const QImage renamed = planOnScreen();
    QVERIFY(Rows(renamed, 0, headingRowsEnd) != Rows(typed, 0, headingRowsEnd));
    QCOMPARE(Rows(renamed, headingRowsEnd, renamed.height()),
             Rows(typed, headingRowsEnd, typed.height()));
}

void ScreenPlanTest::emptyingTheHeadingLeavesTheRestOfThePlan()
{
    showResults();
    const QImage before = planOnScreen();
    QVERIFY(!AllWhite(Rows(before, 0, headingRowsEnd)));

    child<QLineEdit>("captionEd")->clear();
    const QImage after = planOnScreen();
    QVERIFY(AllWhite(Rows(after, 0, headingRowsEnd)));
    QCOMPARE(Rows(after, headingRowsEnd, after.height()),
             Rows(before, headingRowsEnd, before.height()));
}

void ScreenPlanTest::untickingTheDiagonalRedrawsWithoutIt()
{
    showResults();
    const QImage with = planOnScreen();
    auto* showDiagonal = child<QCheckBox>("ShowDiagonal");

    showDiagonal->click();
    QVERIFY(!showDiagonal->isChecked());
    const QImage without = planOnScreen();
    QVERIFY(DarkPixels(without) < DarkPixels(with));
    QCOMPARE(Rows(without, 0, headingRowsEnd), Rows(with, 0, headingRowsEnd));

    showDiagonal->click();
    QCOMPARE(planOnScreen(), with);
}

void ScreenPlanTest::onlyAChangedHeadingOrSwitchRedraws()
{
    // The search runs with every drawing; with the right side 0 it finds
    // nothing and leaves the corner at (1, 1), so the corner tells whether
    // the plan was drawn.
    showResults();
    const double corner = form_->CornerX();
    QVERIFY(corner > 20.0);
    setInput("rechtsed", QStringLiteral("0"));
    QCOMPARE(form_->CornerX(), corner);

    auto* heading = child<QLineEdit>("captionEd");
    heading->setText(heading->text());
    child<QCheckBox>("ShowDiagonal")->setChecked(true);
    QCOMPARE(form_->CornerX(), corner);

    heading->setText(QStringLiteral("Neu"));
    QCOMPARE(form_->CornerX(), 1.0);
    QCOMPARE(form_->CornerY(), 1.0);
}

void ScreenPlanTest::aHiddenPlanStillRunsTheSearch()
{
    showResults();
    child<QTabWidget>("PageControl1")->setCurrentIndex(0);
    setInput("rechtsed", QStringLiteral("0"));
    // As opening a file does: the program sets the switch.
    child<QCheckBox>("ShowDiagonal")->setChecked(false);
    QCOMPARE(form_->CornerX(), 1.0);
    QCOMPARE(form_->CornerY(), 1.0);
}

void ScreenPlanTest::resizingTheWindowRefitsThePlan()
{
    showResults();
    auto* box = child<QWidget>("PaintBox1");
    for (const QSize size : {QSize(900, 700), QSize(640, 420)}) {
        form_->resize(size);
        QTRY_COMPARE(planOnScreen().size(), box->size());
        // The near-square start plot fills the room's height: its bottom
        // side runs 30 pixels above the box's lower edge.
        const int bottomSide = box->height() - 30;
        QTRY_VERIFY(qGray(planOnScreen().pixel(40, bottomSide)) == 0);
        QCOMPARE(planOnScreen().pixel(40, bottomSide - 1), qRgb(255, 255, 255));
    }
}

void ScreenPlanTest::aFailingPlanIsReportedOnceAfterItsPaint()
{
    ModalBoxWatcher watcher;
    showResults();
    auto* heading = child<QLineEdit>("captionEd");

    // Samples of the right circle beyond the double range.
    setInput("rechtsed", QStringLiteral("1E308"));
    setInput("untened", QStringLiteral("1E308"));
    heading->setText(QStringLiteral("Riesig"));
    QCoreApplication::processEvents();
    ModalBoxWatcher::SeenBox box = watcher.takeOnlyBox();
    QCOMPARE(box.title, QStringLiteral("Parzello"));
    QCOMPARE(box.text, QStringLiteral("Floating point overflow."));

    // Every repaint fails the same way, but the box does not come back.
    heading->setText(QStringLiteral("Riesig 2"));
    child<QWidget>("PaintBox1")->repaint();
    QCoreApplication::processEvents();
    QVERIFY(watcher.boxes().isEmpty());

    // Once a drawing has succeeded, the next failure is reported again.
    setInput("rechtsed", QStringLiteral("20"));
    setInput("untened", QStringLiteral("20"));
    heading->setText(QStringLiteral("Wieder gut"));
    setInput("untened", QStringLiteral("1E308"));
    setInput("rechtsed", QStringLiteral("1E308"));
    heading->setText(QStringLiteral("Riesig 3"));
    QCoreApplication::processEvents();
    QCOMPARE(watcher.takeOnlyBox().text, QStringLiteral("Floating point overflow."));
}

// The designed window, 696 × 480 with its frame, is 688 wide inside, and
// its result tab gives the plan the paint box of 676 × 257 that the plan's
// worked example starts from: a room of 616 × 137 at (30, 90).
void ScreenPlanTest::windowOpensAsDesigned()
{
    QCOMPARE(form_->width(), 688);
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QCOMPARE(child<QWidget>("PaintBox1")->size(), QSize(676, 257));
    QCOMPARE(form_->statusBar()->height(), 19);
}

void ScreenPlanTest::areaLineShowsTheLastAreaInTheLocalesForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("areaLine");
    // A 1.5 by 2.5 rectangle: the 3-4-5 triangle makes the right angle.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << QStringList{"1,5", "1,5", "2,5", "2,5", "3", "4", "5"}
                            << QStringLiteral("Die Grundfläche beträgt 3,75 m²");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << QStringList{"1.5", "1.5", "2.5", "2.5", "3", "4", "5"}
                             << QStringLiteral("Die Grundfläche beträgt 3.75 m²");
}

void ScreenPlanTest::areaLineShowsTheLastAreaInTheLocalesForm()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, inputs);
    QFETCH(QString, areaLine);
    form_ = ShowMainForm(locale);
    setInputs(inputs);
    child<QPushButton>("RenderBtn")->click();
    QCOMPARE(QString::fromStdString(form_->CurrentPlanContent().areaLine), areaLine);

    // Until the next calculation it keeps that area, whatever the inputs say.
    setInput("linksed", QStringLiteral("7"));
    QCOMPARE(QString::fromStdString(form_->CurrentPlanContent().areaLine), areaLine);
}

// The sampled search ends on the mirror image of this plot's corner, an
// outline folded inwards; the plan draws the plot whose area it prints.
void ScreenPlanTest::aFoldedSearchDrawsTheOutlineOfTheAreaAboveIt()
{
    setInputs({"20", "15", "15", "20", "10", "10", "14,14"});
    child<QPushButton>("RenderBtn")->click();
    QTRY_VERIFY(form_->CornerX() != 0.0);

    const double left = 20;
    const double bottom = 20;
    const geometry::TPlanCorners corners{
        {0, 0},
        {bottom, 0},
        {std::cos(form_->Angle()) * left, -std::sin(form_->Angle()) * left},
        {form_->CornerX(), form_->CornerY()}};
    // The shoelace area of bottom left, bottom right, top right, top left.
    const geometry::TPlanPoint outline[] = {corners.BottomLeft, corners.BottomRight,
                                            corners.TopRight, corners.TopLeft};
    double twiceArea = 0;
    for (int i = 0; i < 4; ++i) {
        const geometry::TPlanPoint& p = outline[i];
        const geometry::TPlanPoint& q = outline[(i + 1) % 4];
        twiceArea += p.X * q.Y - q.X * p.Y;
    }
    // The area is printed to hundredths.
    QVERIFY2(std::abs(std::abs(twiceArea) / 2 - form_->Area()) <= 0.005 + 1e-9,
             qPrintable(QString::number(std::abs(twiceArea) / 2)));
    QCOMPARE(child<QLabel>("flachlabel")->text(), QStringLiteral("270,79 m²"));

    // The outline on the screen runs through those corners: laid out on a
    // box of the paint box's size, each of its four corners is a black pixel.
    // Without the diagonal, whose label may hide a corner.
    child<QCheckBox>("ShowDiagonal")->setChecked(false);
    const QWidget* box = child<QWidget>("PaintBox1");
    RecordingCanvas recorded(96, [](const std::string&, const plan::FontDescription&) {
        return RecordingCanvas::TextExtent{10, 10};
    });
    plan::DrawPlan(plan::ScreenTarget(recorded, box->width(), box->height()), corners,
                   form_->CurrentPlanContent());
    QVERIFY(recorded.Lines().size() >= 4);
    for (int i = 0; i < 4; ++i) {
        const plan::TPoint corner = recorded.Lines()[i].to;
        QTRY_VERIFY2(qGray(planOnScreen().pixel(corner.X, corner.Y)) < 128,
                     qPrintable(QStringLiteral("%1, %2").arg(corner.X).arg(corner.Y)));
    }
}

QTEST_MAIN(ScreenPlanTest)
#include "screen_plan_test.moc"
