#include "polygon/boundary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace polygon {
namespace {

struct Outline {
    std::string name;
    std::vector<Point> corners;
    bool simple;
    // Worked out by hand, counterclockwise positive.
    double area;
};

void PrintTo(const Outline& row, std::ostream* out)
{
    *out << row.name;
}

class Boundary : public testing::TestWithParam<Outline> {};

TEST_P(Boundary, TellsCrossingsAndTheArea)
{
    const Outline& row = GetParam();
    EXPECT_EQ(IsSimple(row.corners), row.simple);
    EXPECT_NEAR(SignedArea(row.corners), row.area, 1e-12 * std::max(1.0, std::fabs(row.area)));
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, Boundary,
    testing::Values(
        Outline{"Triangle", {{0, 0}, {4, 0}, {0, 3}}, true, 6},
        Outline{"ClockwiseTriangle", {{0, 0}, {0, 3}, {4, 0}}, true, -6},
        Outline{"Square", {{0, 0}, {20, 0}, {20, 20}, {0, 20}}, true, 400},
        Outline{"LShape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, true, 300},
        Outline{"Bowtie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false, 0},
        // A straight corner in the middle of a side is no crossing.
        Outline{"CornerOnAStraightSide", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, true, 100},
        // The boundary runs back along itself.
        Outline{"SideFoldedBack", {{0, 0}, {10, 0}, {5, 0}, {5, 5}}, false, 12.5},
        // A corner touches a side that is not its neighbour.
        Outline{"CornerTouchingASide", {{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}, false, 50},
        Outline{"FlatTriangle", {{0, 0}, {5, 0}, {10, 0}}, false, 0},
        // Within a centimetre counts as touching: a mirrored corner lands on
        // another only to within rounding.
        Outline{"CornerAlmostOnASide", {{0, 0}, {10, 0}, {10, 10}, {5, 0.006}, {0, 10}}, false,
                50 + 0.006 * 5},
        Outline{"CornerFiveCentimetresFromASide",
                {{0, 0}, {10, 0}, {10, 10}, {5, 0.05}, {0, 10}},
                true,
                50 + 0.05 * 5},
        // The garden's inner corner folded out onto the corner before it:
        // D–E runs back along C–D, off by rounding only.
        Outline{"SideAlmostFoldedBack",
                {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {20, 10.000000001}, {0, 20}},
                false,
                300 + 0.000000001 * 5},
        // Far from the origin, as coordinates of a survey would be.
        Outline{
            "FarAway",
            {{4.5e6, 5.5e6}, {4.5e6 + 30, 5.5e6}, {4.5e6 + 30, 5.5e6 + 20}, {4.5e6, 5.5e6 + 20}},
            true,
            600}),
    [](const testing::TestParamInfo<Outline>& row) { return row.param.name; });

} // namespace
} // namespace polygon
