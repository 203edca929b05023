#include "plan/polygon_printout.h"
#include "plan/scaled_canvas.h"

#include "support/recording_canvas.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace plan {
namespace {

RecordingCanvas::TextExtent TenPerCharacter(const std::string& text, const FontDescription&)
{
    return {10 * static_cast<int>(text.size()), 12};
}

TEST(ScaledCanvas, MovesAndScalesWhatItDrawsButNotTheFont)
{
    RecordingCanvas beneath(600, TenPerCharacter);
    ScaledCanvas canvas(beneath, 2.5, 100, 200);
    canvas.MoveTo(10, 20);
    canvas.LineTo(30, 41);
    canvas.TextOut(4, 8, "abc");
    canvas.SetFontSize(9);

    ASSERT_EQ(beneath.Lines().size(), 1u);
    // 100 + 2.5 · 10, 200 + 2.5 · 20; 200 + 2.5 · 41 = 302.5, rounded away.
    EXPECT_EQ(beneath.Lines()[0].from, (TPoint{125, 250}));
    EXPECT_EQ(beneath.Lines()[0].to, (TPoint{175, 303}));
    ASSERT_EQ(beneath.Texts().size(), 1u);
    EXPECT_EQ(beneath.Texts()[0].position, (TPoint{110, 220}));

    // 9 points at the 600 dots per inch beneath: 75 dots.
    canvas.TextOut(0, 0, "x");
    EXPECT_EQ(beneath.Texts()[1].font.pixelHeight, 75);
}

TEST(ScaledCanvas, ATextCoversAtLeastItsWidthBeneath)
{
    RecordingCanvas beneath(96, TenPerCharacter);
    const ScaledCanvas canvas(beneath, 3.0, 0, 0);
    // 20 dots beneath are 6⅔ units: 7, so nothing placed after it overlaps.
    EXPECT_EQ(canvas.TextWidth("ab"), 7);
    EXPECT_EQ(canvas.TextWidth("abc"), 10);
    EXPECT_EQ(canvas.TextHeight("abc"), 4);
}

// A page at 600 dots per inch: the margin m is 250 dots, a row 116.
struct PageCase {
    const char* name;
    int width;
    int height;
    std::size_t rows;
    // Worked out by hand from the layout's rule.
    std::size_t firstPageRows;
    std::size_t pages;
};

void PrintTo(const PageCase& row, std::ostream* out)
{
    *out << row.name;
}

class PolygonPrintoutPages : public testing::TestWithParam<PageCase> {};

// "R0", "R1", …: appended rather than added, which GCC 12 at -O3 misreads as
// overlapping copies.
std::string RowName(std::size_t index)
{
    std::string name("R");
    name.append(std::to_string(index));
    return name;
}

// The readings "R0", "R1", … with a second cell, on a plan of a triangle.
PolygonPrintout PrintoutOfRows(std::size_t rows)
{
    PolygonPrintout printout;
    printout.heading = "Vieleck mit 3 Ecken";
    printout.summary = {"Fläche 6 m²", "Keine Länge ist überzählig."};
    const PlotPlace a{0, 0}, b{4, 0}, c{4, 3};
    printout.plan.points = {{a, "A"}, {b, "B"}, {c, "C"}};
    printout.plan.lengths = {
        {a, b, true, false, "4"}, {b, c, true, false, "3"}, {c, a, true, false, "5"}};
    printout.columns = {{"Messung", 0.5, false}, {"gemessen", 0.5, true}};
    for (std::size_t i = 0; i < rows; ++i)
        printout.rows.push_back({RowName(i), std::to_string(i + 1)});
    return printout;
}

TEST_P(PolygonPrintoutPages, EveryRowOnceInOrderWithinThePage)
{
    const PageCase& row = GetParam();
    const PolygonPrintout printout = PrintoutOfRows(row.rows);
    std::map<std::string, std::pair<std::size_t, int>> placeOfRow;
    std::size_t pages = 0;
    bool more = true;
    while (more && pages < 100) {
        RecordingCanvas canvas(600, TenPerCharacter);
        more = DrawPolygonPrintoutPage(canvas, printout, pages, row.width, row.height, 600);
        for (const RecordingCanvas::Text& text : canvas.Texts()) {
            EXPECT_GE(text.position.X, 0) << text.text;
            EXPECT_GE(text.position.Y, 0) << text.text;
            EXPECT_LE(text.position.X + 10 * static_cast<int>(text.text.size()), row.width)
                << text.text;
            EXPECT_LE(text.position.Y + 12, row.height) << text.text;
            if (text.text.starts_with("R")) {
                EXPECT_TRUE(placeOfRow.emplace(text.text, std::pair(pages, text.position.Y)).second)
                    << text.text << " twice";
            }
        }
        for (const RecordingCanvas::Line& line : canvas.Lines())
            for (const TPoint& end : {line.from, line.to}) {
                EXPECT_GE(end.X, 250);
                EXPECT_LE(end.X, row.width - 250);
                EXPECT_GE(end.Y, 1000);
                EXPECT_LE(end.Y, row.height - 250);
            }
        ++pages;
    }
    EXPECT_EQ(pages, row.pages);
    ASSERT_EQ(placeOfRow.size(), row.rows);
    std::size_t onFirstPage = 0;
    for (std::size_t i = 0; i < row.rows; ++i) {
        const auto [page, y] = placeOfRow.at(RowName(i));
        if (page == 0)
            ++onFirstPage;
        if (i == 0)
            continue;
        const auto [pageBefore, yBefore] = placeOfRow.at(RowName(i - 1));
        if (page == pageBefore)
            EXPECT_EQ(y - yBefore, 116) << "R" << i;
        else
            EXPECT_EQ(page, pageBefore + 1) << "R" << i;
    }
    EXPECT_EQ(onFirstPage, row.firstPageRows);
    EXPECT_EQ(LayOutPolygonPrintout(row.width, row.height, 600).PageCount(row.rows), row.pages);
}

// Each page's number once, in the margin below the table and flush right
// with it: m = 250 and a row of 116 dots put its top at the height less
// 250 − (250 − 116) / 2 = 183 dots.
TEST_P(PolygonPrintoutPages, EveryPageSaysItsNumberAndHowManyThereAre)
{
    const PageCase& row = GetParam();
    PolygonPrintout printout = PrintoutOfRows(row.rows);
    printout.pageNumber = [](std::size_t page, std::size_t pageCount) {
        return "page " + std::to_string(page) + " of " + std::to_string(pageCount);
    };
    bool more = true;
    for (std::size_t page = 0; page < row.pages; ++page) {
        ASSERT_TRUE(more) << page;
        RecordingCanvas canvas(600, TenPerCharacter);
        more = DrawPolygonPrintoutPage(canvas, printout, page, row.width, row.height, 600);
        const std::string expected =
            "page " + std::to_string(page + 1) + " of " + std::to_string(row.pages);
        int found = 0;
        for (const RecordingCanvas::Text& text : canvas.Texts()) {
            if (!text.text.starts_with("page "))
                continue;
            ++found;
            EXPECT_EQ(text.text, expected);
            EXPECT_EQ(text.position.X, row.width - 250 - 10 * static_cast<int>(expected.size()));
            EXPECT_EQ(text.position.Y, row.height - 183);
        }
        EXPECT_EQ(found, 1) << expected;
    }
    EXPECT_FALSE(more);
}

// A4 less 18 points on each edge at 600 dots per inch, 4658 × 6716 dots: the
// plan 4158 dots square from 1000 down, then (6716 − 250 − 5158) / 116 = 11
// lines, the titles and 10 rows; a further page (6716 − 500) / 116 = 53
// lines, 52 rows. Turned to landscape the plan takes the whole height.
INSTANTIATE_TEST_SUITE_P(
    PolygonPrintout, PolygonPrintoutPages,
    testing::Values(PageCase{"no_rows", 4658, 6716, 0, 0, 1},
                    PageCase{"rows_that_fit_below_the_plan", 4658, 6716, 10, 10, 1},
                    PageCase{"one_row_more", 4658, 6716, 11, 10, 2},
                    PageCase{"two_full_pages", 4658, 6716, 62, 10, 2},
                    PageCase{"a_third_page", 4658, 6716, 63, 10, 3},
                    PageCase{"landscape", 6716, 4658, 5, 0, 2}),
    [](const testing::TestParamInfo<PageCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace plan
