/*
 * Table-driven checks of CalcLayout: each LayoutCase gives a client rectangle, glyph and caption
 * sizes, a TButtonLayout, a margin and a spacing, along with the glyph position and caption
 * rectangle expected back. One parameterized test runs every row, names each instance after its
 * row, and prints points, rectangles and rows readably when a comparison fails. In the rows, a
 * margin or spacing of -1 asks for a derived value.
 */
#include "controls/glyph_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace controls {

// What a failing comparison prints; found by argument-dependent lookup, so
// it lives beside the types.
void PrintTo(const LayoutPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

// Prints the edges in the order left, top, right, bottom, which is the order the table writes
// rectangles in.
void PrintTo(const LayoutRect& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

} // namespace controls

namespace {

struct LayoutCase {
    std::string name;
    controls::LayoutRect client;
    controls::LayoutSize glyph;
    controls::LayoutSize caption;
    TButtonLayout layout;
    // -1 here and in spacing selects the derived case; any other value is used as given.
    int margin;
    int spacing;
    controls::LayoutPoint expectedGlyph;
    controls::LayoutRect expectedCaption;
};

// Prints only the row's name, so a failure names the case instead of dumping its fields.
void PrintTo(const LayoutCase& layoutCase, std::ostream* out)
{
    *out << layoutCase.name;
}

using enum TButtonLayout;

// On the cross axis each item is centred as (extent - size + 1) / 2. In the first row the glyph
// top is (25 - 18 + 1) / 2 = 4 and the caption top is (25 - 13 + 1) / 2 = 6. The caption rectangle
// then spans its own width, 36 to 66.
const LayoutCase layoutCases[] = {
    // (75 - 18 - 30) / 3 = 9 before, between and after.
    {"DerivedMarginAndSpacingSplitTheRoomInThree", {0, 0, 75, 25}, {18, 18}, {30, 13},
     blGlyphLeft, -1, -1, {9, 4}, {36, 6, 66, 19}},
    // (75 - (18 + 4 + 30) + 1) / 2 = 12: one centred block.
    {"DerivedMarginCentresGlyphGapAndCaption", {0, 0, 75, 25}, {18, 18}, {30, 13}, blGlyphLeft,
     -1, 4, {12, 4}, {34, 6, 64, 19}},
    // (75 - 122 + 1) / 2 = -23: the block hangs over both sides.
    {"CaptionWiderThanTheRectangleOverhangs", {0, 0, 75, 25}, {18, 18}, {100, 13}, blGlyphLeft,
     -1, 4, {-23, 4}, {-1, 6, 99, 19}},
    // -47 / 2 truncates toward zero to -23, not down to -24.
    {"NegativeMarginTruncatesTowardZero", {0, 0, 75, 25}, {18, 18}, {101, 13}, blGlyphLeft, -1,
     4, {-23, 4}, {-1, 6, 100, 19}},
    // (75 - (3 + 18) - 30) / 2 = 12.
    {"GivenMarginDerivesTheSpacing", {0, 0, 75, 25}, {18, 18}, {30, 13}, blGlyphLeft, 3, -1,
     {3, 4}, {33, 6, 63, 19}},
    {"GivenMarginAndSpacingAreUsedAsTheyAre", {0, 0, 75, 25}, {18, 18}, {30, 13}, blGlyphLeft, 2,
     7, {2, 4}, {27, 6, 57, 19}},
    // The spacing of 4 counts for nothing without a caption: (75 - 18 + 1) / 2 = 29.
    {"GlyphWithoutCaptionIsCentred", {0, 0, 75, 25}, {18, 18}, {0, 0}, blGlyphLeft, -1, 4,
     {29, 4}, {47, 13, 47, 13}},
    {"CaptionWithoutGlyphIsCentred", {0, 0, 75, 25}, {0, 0}, {30, 13}, blGlyphLeft, -1, 4,
     {23, 13}, {23, 6, 53, 19}},
    {"GlyphRightMirrorsTheBlock", {0, 0, 75, 25}, {18, 18}, {30, 13}, blGlyphRight, -1, -1,
     {48, 4}, {9, 6, 39, 19}},
    // 50 - 18 - 13 = 19 split in three gives 6.
    {"GlyphTopLaysOutDownwards", {0, 0, 40, 50}, {18, 18}, {30, 13}, blGlyphTop, -1, -1,
     {11, 6}, {5, 30, 35, 43}},
    {"GlyphBottomLaysOutUpwards", {0, 0, 40, 50}, {18, 18}, {30, 13}, blGlyphBottom, -1, -1,
     {11, 26}, {5, 7, 35, 20}},
    // (10 - 18 + 1) / 2 = -3 on the cross axis.
    {"GlyphHigherThanTheRectangleCentresOnTheCrossAxis", {0, 0, 75, 10}, {18, 18}, {30, 13},
     blGlyphLeft, -1, -1, {9, -3}, {36, -1, 66, 12}},
    // A pressed button's content rectangle starts one pixel further right and down.
    {"ClientOffsetMovesEverything", {2, 2, 75, 25}, {18, 18}, {30, 13}, blGlyphLeft, -1, -1,
     {10, 5}, {36, 7, 66, 20}},
};

class GlyphLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(GlyphLayoutTest, PlacesGlyphAndCaption)
{
    const LayoutCase& c = GetParam();
    const controls::GlyphPlacement placed =
        controls::CalcLayout(c.client, c.glyph, c.caption, c.layout, c.margin, c.spacing);
    EXPECT_EQ(placed.glyphPosition, c.expectedGlyph);
    EXPECT_EQ(placed.captionRect, c.expectedCaption);
}

// The lambda names each instance after its row, and gtest requires these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, GlyphLayoutTest, testing::ValuesIn(layoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& row) {
                             return row.param.name;
                         });

} // namespace
