#include "sheet/true_scale_sheet.h"

#include "geometry/reading.h"
#include "plan/draw_plan.h"
#include "plan/length_text.h"
#include "sheet/scale_bar.h"
#include "sheet/sheet_layout.h"

namespace sheet {
namespace {

constexpr int mm = sheetUnitsPerMillimetre;
constexpr int textPoints = 10;
constexpr int areaLineTop = 9 * mm;
constexpr int scaleBarTop = 7 * mm;
constexpr int printNoteTop = 18 * mm;
constexpr int dateTop = 24 * mm;
constexpr int tableRowHeight = 5 * mm;
constexpr int columnGap = 5 * mm;

// The seven lengths with their captions, values flush right.
void DrawLengthTable(plan::Canvas& canvas, SheetBox box, const TrueScalePlot& plot,
                     const SheetTexts& texts)
{
    const int right = box.left + box.width;
    for (std::size_t row = 0; row < geometry::allReadings.size(); ++row) {
        const int top = box.top + static_cast<int>(row) * tableRowHeight;
        const std::string value = plan::LengthText(
            geometry::LengthOf(plot.lengths, geometry::allReadings[row]), plot.content);
        canvas.TextOut(box.left, top, texts.captions[row]);
        canvas.TextOut(right - canvas.TextWidth(value), top, value);
    }
}

} // namespace

void DrawTrueScaleSheet(plan::Canvas& canvas, const Paper& paper, int denominator,
                        const TrueScalePlot& plot, const SheetTexts& texts)
{
    const SheetExtent sheet = ExtentOf(paper);
    const plan::TPoint heading{sheetMargin, sheetMargin};
    const plan::TPoint areaLine{sheetMargin, sheetMargin + areaLineTop};
    plan::DrawPlacedPlan(canvas, PlacedOnSheet(plot.corners, PlotRoomOf(sheet), denominator),
                         heading, areaLine, plot.content);

    const SheetBox footer = FooterOf(sheet);
    const int halfWidth = footer.width / 2;
    canvas.SetFontSize(textPoints);
    canvas.TextOut(footer.left, footer.top, texts.scale);
    DrawScaleBar(canvas, {footer.left, footer.top + scaleBarTop}, denominator);
    canvas.TextOut(footer.left, footer.top + printNoteTop, texts.printNote);
    canvas.TextOut(footer.left, footer.top + dateTop, texts.date);
    DrawLengthTable(
        canvas,
        {footer.left + halfWidth + columnGap, footer.top, halfWidth - columnGap, footer.height},
        plot, texts);
}

} // namespace sheet
