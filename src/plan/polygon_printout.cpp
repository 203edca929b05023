/*
 * Lays out and draws a polygon set's printout one page at a time. LayOutPolygonPrintout derives
 * every position from the page size and resolution, and DrawPolygonPrintoutPage recomputes that
 * layout for each page. The first page carries the heading, the summary, the plan drawn through a
 * ScaledCanvas, and the rows that fit below it. Further pages carry only rows. Each call's result
 * says whether page index + 1 exists.
 */
#include "plan/polygon_printout.h"

#include "plan/print_target.h"
#include "plan/scaled_canvas.h"

#include <algorithm>

namespace plan {

namespace {

constexpr int pointsPerInch = 72;
constexpr int rowPoints = 14;
constexpr int headingPoints = 12;
constexpr int textPoints = 10;
// The plan is laid out in the screen's units, so that its gaps, dashes and
// the room around its labels look on paper as they do in the window.
constexpr double planUnitsPerInch = 96.0;
// Between a flush-right column and the one after it, in points.
constexpr int columnGapPoints = 8;

// The titles on the first line, then the rows from `first` on, a cell
// missing from a row left empty.
void DrawTableRows(Canvas& canvas, const PolygonPrintout& printout, int left, int width, int top,
                   int rowHeight, int gap, std::size_t first, std::size_t count)
{
    const auto writeRow = [&](int y, const std::vector<std::string>& cells) {
        int x = left;
        // Cells beyond the last column are dropped, and columns beyond the last cell stay empty.
        // Each column's width is its share of the table width, truncated.
        for (std::size_t column = 0; column < printout.columns.size() && column < cells.size();
             ++column) {
            const PrintedColumn& format = printout.columns[column];
            const int columnWidth = static_cast<int>(format.share * width);
            const std::string& text = cells[column];
            // A flush-right text ends gap dots before its column's right edge; at 300 dpi the gap
            // is 33 dots.
            canvas.TextOut(format.flushRight ? x + columnWidth - gap - canvas.TextWidth(text) : x,
                           y, text);
            x += columnWidth;
        }
    };
    std::vector<std::string> titles;
    for (const PrintedColumn& column : printout.columns)
        titles.push_back(column.title);
    writeRow(top, titles);
    for (std::size_t row = 0; row < count; ++row)
        writeRow(top + static_cast<int>(row + 1) * rowHeight, printout.rows[first + row]);
}

// How many rows fit below the titles between the top and m from the bottom.
std::size_t RowsBetween(int top, int pageHeight, int margin, int rowHeight)
{
    // The title line is one of the lines, hence the one taken off: 7 lines give 6 rows, and 1 line
    // or none gives 0.
    const int lines = (pageHeight - margin - top) / rowHeight;
    return lines > 1 ? static_cast<std::size_t>(lines - 1) : 0;
}

} // namespace

std::size_t PolygonPrintLayout::PageCount(std::size_t rows) const
{
    // Rows left after the first page are rounded up to whole further pages, with one page even for
    // no rows. With 6 rows first and 49 per further page, 100 rows leave 94 and give 1 + 142 / 49
    // = 3 pages.
    const std::size_t left = rows - std::min(rows, firstPageRows);
    return 1 + (left + furtherPageRows - 1) / furtherPageRows;
}

PolygonPrintLayout LayOutPolygonPrintout(int pageWidth, int pageHeight, int dotsPerInch)
{
    PolygonPrintLayout layout;
    const int m = PrintMargin(dotsPerInch);
    layout.margin = m;
    // At 300 dpi the margin is 125 dots and a row 58 dots; the max keeps a row at least one dot
    // high.
    layout.rowHeight = std::max(1, dotsPerInch * rowPoints / pointsPerInch);
    layout.planTop = 4 * m;
    layout.planWidth = pageWidth - 2 * m;
    layout.planHeight = std::min(layout.planWidth, pageHeight - 5 * m);
    layout.firstPageRows =
        RowsBetween(layout.planTop + layout.planHeight, pageHeight, m, layout.rowHeight);
    layout.furtherPageRows =
        std::max<std::size_t>(1, RowsBetween(m, pageHeight, m, layout.rowHeight));
    return layout;
}

bool DrawPolygonPrintoutPage(Canvas& canvas, const PolygonPrintout& printout, std::size_t index,
                             int pageWidth, int pageHeight, int dotsPerInch)
{
    const PolygonPrintLayout layout = LayOutPolygonPrintout(pageWidth, pageHeight, dotsPerInch);
    const int m = layout.margin;
    const int gap = dotsPerInch * columnGapPoints / pointsPerInch;
    std::size_t first = 0;
    std::size_t count = 0;
    int tableTop = m;
    if (index == 0) {
        canvas.AssignFont(printout.plan.labelFont);
        canvas.SetFontSize(headingPoints);
        canvas.TextOut(m, m, printout.heading);
        canvas.SetFontSize(textPoints);
        int line = 2 * m;
        for (const std::string& text : printout.summary) {
            canvas.TextOut(m, line, text);
            line += m;
        }
        // The plan is laid out in screen units and scaled up. At 300 dpi the factor is 3.125, so a
        // plan 2150 dots wide is laid out as 688 units.
        const double factor = dotsPerInch / planUnitsPerInch;
        ScaledCanvas plan(canvas, factor, m, layout.planTop);
        DrawPolygonPlan(plan, printout.plan, static_cast<int>(layout.planWidth / factor),
                        static_cast<int>(layout.planHeight / factor));
        count = std::min(printout.rows.size(), layout.firstPageRows);
        tableTop = layout.planTop + layout.planHeight;
    } else {
        first = layout.firstPageRows + (index - 1) * layout.furtherPageRows;
        count = std::min(printout.rows.size() - std::min(printout.rows.size(), first),
                         layout.furtherPageRows);
    }
    // Font and size are set on every page, since further pages skip the branch above; with no rows
    // on a page, not even the titles are written.
    canvas.AssignFont(printout.plan.labelFont);
    canvas.SetFontSize(textPoints);
    if (count > 0)
        DrawTableRows(canvas, printout, m, layout.planWidth, tableTop, layout.rowHeight, gap, first,
                      count);
    const std::size_t pageCount = layout.PageCount(printout.rows.size());
    if (printout.pageNumber) {
        const std::string number = printout.pageNumber(index + 1, pageCount);
        // The number's top lies half of (margin − row height) below the bottom margin's edge, so a
        // row-high text is centred in that margin.
        canvas.TextOut(pageWidth - m - canvas.TextWidth(number),
                       pageHeight - m + (m - layout.rowHeight) / 2, number);
    }
    return index + 1 < pageCount;
}

} // namespace plan
