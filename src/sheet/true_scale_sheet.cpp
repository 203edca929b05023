#include "sheet/true_scale_sheet.h"

#include "sheet/polygon_sheet_plot.h"
#include "sheet/scale_bar.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_plot.h"

namespace sheet {
namespace {

constexpr int mm = sheetUnitsPerMillimetre;
constexpr int headingPoints = 14;
constexpr int textPoints = 9;
constexpr int headingHeight = 7 * mm;
constexpr int lineHeight = sheetLineHeight;
// The bar with the numbers below it.
constexpr int scaleBarRoom = 8 * mm;
// The title block's share of the footer's width; the table takes the rest.
constexpr int titleBlockPercent = 45;
constexpr int columnGap = 5 * mm;

// Writes the lines of the title block from the top down.
class TitleBlock {
public:
    TitleBlock(plan::Canvas& canvas, int left, int top) : canvas_(canvas), left_(left), top_(top) {}

    void Line(const std::string& text, int height = lineHeight)
    {
        canvas_.TextOut(left_, top_, text);
        top_ += height;
    }

    void ScaleBar(int denominator)
    {
        DrawScaleBar(canvas_, {left_, top_}, denominator);
        canvas_.SetFontSize(textPoints);
        top_ += scaleBarRoom;
    }

private:
    plan::Canvas& canvas_;
    int left_;
    int top_;
};

// Captions flush left, values flush right, one row after another.
void DrawTable(plan::Canvas& canvas, SheetBox box, const std::vector<CaptionedValue>& rows)
{
    const int right = box.left + box.width;
    int top = box.top;
    for (const CaptionedValue& row : rows) {
        canvas.TextOut(box.left, top, row.caption);
        canvas.TextOut(right - canvas.TextWidth(row.value), top, row.value);
        top += lineHeight;
    }
}

// The title block (heading, area line, the fields, the ratio with the scale
// bar and the notes) beside the table of figures, below the plot.
void DrawFooter(plan::Canvas& canvas, const Paper& paper, int denominator,
                const plan::FontDescription& font, const std::string& heading,
                const std::string& areaLine, const SheetTexts& texts)
{
    const SheetBox footer = FooterOf(ExtentOf(paper));
    const int titleWidth = footer.width * titleBlockPercent / 100;
    TitleBlock title(canvas, footer.left, footer.top);
    canvas.AssignFont(font);
    canvas.SetFontSize(headingPoints);
    if (!heading.empty())
        title.Line(heading, headingHeight);
    canvas.SetFontSize(textPoints);
    title.Line(areaLine);
    for (const CaptionedValue& field : texts.fields)
        if (!field.value.empty())
            title.Line(field.caption + ": " + field.value);
    title.Line(texts.scale);
    title.ScaleBar(denominator);
    title.Line(texts.northNote);
    title.Line(texts.madeOn);
    title.Line(texts.printNote);

    DrawTable(canvas,
              {footer.left + titleWidth + columnGap, footer.top,
               footer.width - titleWidth - columnGap, footer.height},
              texts.table);
}

} // namespace

void DrawTrueScaleSheet(plan::Canvas& canvas, const Paper& paper, int denominator,
                        const TrueScalePlot& plot, const SheetTexts& texts)
{
    DrawSheetPlot(canvas, plot, PlotRoomOf(ExtentOf(paper)), denominator);
    DrawFooter(canvas, paper, denominator, plot.content.labelFont, plot.content.heading,
               plot.content.areaLine, texts);
}

void DrawTrueScaleSheet(plan::Canvas& canvas, const Paper& paper, int denominator,
                        const TrueScalePolygon& polygon, const SheetTexts& texts)
{
    DrawPolygonSheetPlot(canvas, polygon, PlotRoomOf(ExtentOf(paper)), denominator);
    DrawFooter(canvas, paper, denominator, polygon.labelFont, polygon.heading, polygon.areaLine,
               texts);
}

} // namespace sheet
