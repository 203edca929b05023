#include "painting/painter_canvas.h"
#include "plan/draw_plan.h"
#include "plan/screen_target.h"
#include "plan/text_metrics_cache.h"
#include "support/plan_fixtures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// Dots per metre for a resolution in dots per inch, as QImage keeps it.
int DotsPerMeter(int dotsPerInch)
{
    return qRound(dotsPerInch / 0.0254);
}

QImage WhiteImage(int width, int height, int dotsPerInch)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter(dotsPerInch));
    image.setDotsPerMeterY(DotsPerMeter(dotsPerInch));
    image.fill(Qt::white);
    return image;
}

bool IsBlack(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

// The plan as the window draws it at its designed size.
QImage PlanImage(const plan::PlanContent& content, plan::TextMetricsCache& measured)
{
    QImage image = WhiteImage(676, 257, 96);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painting::PainterCanvas canvas(painter, measured);
    plan::DrawPlan(plan::ScreenTarget(canvas, 676, 257), startSquare, content);
    return image;
}

} // namespace

class PainterCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void drawsTheOutlineAndLetsLabelsHideTheLinesBeneath();
    void fontSizesFollowTheDevicesResolution();
    void measuresEachTextInTheFontInForce();
    void keptMeasurementsDrawThePlanAsFreshOnes();
    void aSharedCacheMeasuresEachResolutionOnItsOwn();
    void thePaintersOwnFontIsMeasuredAfresh();
    void thinDashedLinesHaveGapsAndHalfTheWidth();
};

void PainterCanvasTest::drawsTheOutlineAndLetsLabelsHideTheLinesBeneath()
{
    QImage image = WhiteImage(676, 257, 96);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    plan::TextMetricsCache measured;
    painting::PainterCanvas canvas(painter, measured);
    plan::DrawPlan(plan::ScreenTarget(canvas, 676, 257), startSquare, StartContent());
    // The labels' font is still in force.
    const int labelWidth = canvas.TextWidth("20 m");
    const int labelHeight = canvas.TextHeight("20 m");
    painter.end();

    // The outline runs through the device corners (30, 227) and (167, 90).
    QVERIFY(IsBlack(image, 100, 227));  // bottom
    QVERIFY(IsBlack(image, 30, 200));   // left, below its label
    QVERIFY(IsBlack(image, 150, 90));   // top, right of its label
    QVERIFY(IsBlack(image, 167, 110));  // right, above its label
    QVERIFY(!IsBlack(image, 100, 200)); // inside the plot

    // The left label starts half its height left of the left side and runs
    // across it: its white box hides the line wherever no letter stands.
    const int labelTop = static_cast<int>(std::lrint(227 + (-137 - labelWidth) / 2.0));
    QVERIFY(IsBlack(image, 30, labelTop - 1));
    QVERIFY(IsBlack(image, 30, labelTop + labelHeight));
    int whiteOnTheLine = 0;
    for (int y = labelTop; y < labelTop + labelHeight; ++y)
        whiteOnTheLine += image.pixel(30, y) == qRgb(255, 255, 255) ? 1 : 0;
    QVERIFY2(whiteOnTheLine > 0, "the label did not hide the left side");

    // The heading is written: something dark at its place.
    bool headingInked = false;
    for (int x = 30; x < 100 && !headingInked; ++x)
        for (int y = 10; y < 30 && !headingInked; ++y)
            headingInked = qGray(image.pixel(x, y)) < 128;
    QVERIFY(headingInked);
}

void PainterCanvasTest::fontSizesFollowTheDevicesResolution()
{
    struct Case {
        int dotsPerInch;
        int tenPointPixels;
    };
    for (const Case& c : {Case{96, 13}, Case{600, 83}}) {
        QImage image = WhiteImage(100, 100, c.dotsPerInch);
        QPainter painter(&image);
        plan::TextMetricsCache measured;
        painting::PainterCanvas canvas(painter, measured);
        canvas.AssignFont(StartContent().labelFont);
        canvas.SetFontSize(10);
        // A line of the font is its character height plus the space above
        // the capitals and below the descenders.
        const int height = canvas.TextHeight("20 m");
        QVERIFY2(height > c.tenPointPixels && height < c.tenPointPixels * 13 / 10,
                 qPrintable(QStringLiteral("%1 dpi: %2").arg(c.dotsPerInch).arg(height)));
        QVERIFY(canvas.TextWidth("20 m 20 m") > canvas.TextWidth("20 m"));
    }

    // The 15-pixel screen font prints at 11 points, not at 15 dots.
    QImage page = WhiteImage(100, 100, 600);
    QPainter painter(&page);
    plan::TextMetricsCache measured;
    painting::PainterCanvas canvas(painter, measured);
    canvas.AssignFont(StartContent().labelFont);
    const int takenOver = canvas.TextHeight("20 m");
    canvas.SetFontSize(11);
    QCOMPARE(takenOver, canvas.TextHeight("20 m"));
    QVERIFY(takenOver > 80);
}

// The canvas measures a text once for placing and writing it; a text
// measured in another font or another text must not reuse that width.
void PainterCanvasTest::measuresEachTextInTheFontInForce()
{
    QImage image = WhiteImage(400, 40, 96);
    image.fill(Qt::gray);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    plan::TextMetricsCache measured;
    painting::PainterCanvas canvas(painter, measured);
    canvas.AssignFont(StartContent().labelFont);
    canvas.SetFontSize(10);
    const int tenPoints = canvas.TextWidth("20 m");
    canvas.SetFontSize(14);
    QVERIFY(canvas.TextWidth("20 m") > tenPoints);
    canvas.SetFontSize(10);
    QCOMPARE(canvas.TextWidth("20 m"), tenPoints);

    const std::string area = "Die Grundfläche beträgt 400 m²";
    const int areaWidth = canvas.TextWidth(area);
    QVERIFY(canvas.TextWidth("20 m") < areaWidth);
    canvas.TextOut(0, 0, area);
    painter.end();
    // The white box behind the text spans the text's own width.
    QCOMPARE(image.pixel(areaWidth - 1, 0), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(areaWidth, 0), QColor(Qt::gray).rgb());
}

// Texts kept from earlier paints, of another plan among them, draw a plan
// as texts measured afresh do.
void PainterCanvasTest::keptMeasurementsDrawThePlanAsFreshOnes()
{
    plan::TextMetricsCache fresh;
    const QImage measuredAfresh = PlanImage(StartContent(), fresh);

    plan::PlanContent garden = StartContent();
    garden.heading = "Garten hinter dem Haus";
    garden.left = 25.5;
    garden.top = 18;
    plan::TextMetricsCache kept;
    PlanImage(garden, kept);
    PlanImage(StartContent(), kept);
    QCOMPARE(PlanImage(StartContent(), kept), measuredAfresh);
}

// One cache serves devices of every resolution, each with the extents it
// would measure alone, whichever measured the same text first.
void PainterCanvasTest::aSharedCacheMeasuresEachResolutionOnItsOwn()
{
    plan::TextMetricsCache shared;
    for (const int dotsPerInch : {96, 600, 300, 96, 600}) {
        for (const int points : {10, 14}) {
            QImage image = WhiteImage(100, 100, dotsPerInch);
            QPainter painter(&image);
            painting::PainterCanvas sharing(painter, shared);
            plan::TextMetricsCache own;
            painting::PainterCanvas alone(painter, own);
            for (painting::PainterCanvas* canvas : {&sharing, &alone}) {
                canvas->AssignFont(StartContent().labelFont);
                canvas->SetFontSize(points);
            }
            const QString where = QStringLiteral("%1 pt at %2 dpi").arg(points).arg(dotsPerInch);
            QVERIFY2(sharing.TextWidth("20 m") == alone.TextWidth("20 m"), qPrintable(where));
            QVERIFY2(sharing.TextHeight("20 m") == alone.TextHeight("20 m"), qPrintable(where));
        }
    }
}

// Before a font is assigned the canvas writes in the painter's own font,
// which no font description names: painters of other fonts sharing a cache
// each get their own widths.
void PainterCanvasTest::thePaintersOwnFontIsMeasuredAfresh()
{
    plan::TextMetricsCache shared;
    for (const int pixels : {12, 40, 12}) {
        QImage image = WhiteImage(200, 100, 96);
        QPainter painter(&image);
        QFont font = painter.font();
        font.setPixelSize(pixels);
        painter.setFont(font);
        painting::PainterCanvas canvas(painter, shared);
        QCOMPARE(canvas.TextWidth("20 m"),
                 painter.fontMetrics().horizontalAdvance(QStringLiteral("20 m")));
        QCOMPARE(canvas.TextHeight("20 m"), painter.fontMetrics().height());
    }
}

// A pen 4 dots wide: solid, a horizontal line covers 4 rows over its whole
// length; thin and dashed, 2 rows with gaps of white; solid again, 4.
void PainterCanvasTest::thinDashedLinesHaveGapsAndHalfTheWidth()
{
    QImage image = WhiteImage(400, 60, 96);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
        plan::TextMetricsCache measured;
        painting::PainterCanvas canvas(painter, measured);
        const auto line = [&](int y) {
            canvas.MoveTo(0, y);
            canvas.LineTo(400, y);
        };
        line(10);
        canvas.SetPenStyle(plan::PenStyle::ThinDashed);
        line(30);
        canvas.SetPenStyle(plan::PenStyle::Solid);
        line(50);
    }
    const auto blackRows = [&](int around) {
        int rows = 0;
        for (int y = around - 4; y <= around + 4; ++y)
            rows += IsBlack(image, 200, y) || IsBlack(image, 204, y) || IsBlack(image, 208, y);
        return rows;
    };
    const auto blackAlong = [&](int y) {
        int dots = 0;
        for (int x = 0; x < 400; ++x)
            dots += IsBlack(image, x, y) || IsBlack(image, x, y - 1);
        return dots;
    };
    QCOMPARE(blackRows(10), 4);
    QCOMPARE(blackRows(50), 4);
    QCOMPARE(blackRows(30), 2);
    QCOMPARE(blackAlong(10), 400);
    // Dashes of 8 pen widths (16 dots) with gaps of 4 (8 dots): two thirds.
    QVERIFY2(std::abs(blackAlong(30) - 267) <= 16, qPrintable(QString::number(blackAlong(30))));
}

QTEST_MAIN(PainterCanvasTest)
#include "painter_canvas_test.moc"
