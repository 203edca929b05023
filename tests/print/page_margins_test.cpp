#include "print/page_margins.h"

#include <gtest/gtest.h>

namespace print {
namespace {

// A US Letter sheet whose four strips all differ, so that a strip put on the
// wrong edge shows.
const PageMargins paper{9, 45, 18, 27};

TEST(MarginsOnTurnedPage, FollowTheEdgeThePageFacesAfterTheTurn)
{
    struct Case {
        const char* name;
        PageOrientation orientation;
        PageMargins onPage;
    };
    const Case cases[] = {
        {"portrait keeps every strip", PageOrientation::Portrait, {9, 45, 18, 27}},
        // The page's top along the paper's left edge, its left along the bottom.
        {"landscape", PageOrientation::Landscape, {27, 9, 45, 18}},
        // The page's top along the paper's right edge, its left along the top.
        {"reverse landscape", PageOrientation::ReverseLandscape, {45, 18, 27, 9}},
        {"reverse portrait", PageOrientation::ReversePortrait, {18, 27, 9, 45}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarginsOnTurnedPage(paper, c.orientation), c.onPage) << c.name;
}

TEST(MarginsOnTurnedPage, TwoQuarterTurnsMakeAHalfTurn)
{
    const PageMargins once = MarginsOnTurnedPage(paper, PageOrientation::Landscape);
    EXPECT_EQ(MarginsOnTurnedPage(once, PageOrientation::Landscape),
              MarginsOnTurnedPage(paper, PageOrientation::ReversePortrait));
}

} // namespace
} // namespace print
