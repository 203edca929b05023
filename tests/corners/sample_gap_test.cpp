/*
 * Checks that GapExceeds and a comparison of SampleGap against the tolerance give each case's
 * expected verdict.
 */
#include "corners/sample_gap.h"

#include <gtest/gtest.h>

namespace corners {
namespace {

struct GapCase {
    const char* name;
    double a;
    double b;
    double tolerance;
    bool exceeds;
};

// 1 + 2^-60 is held exactly in extended precision but rounds to 1 as a double.
const GapCase gapCases[] = {
    {"double gap above the tolerance", 3.0, 1.0, 1.5, true},
    {"double gap below the tolerance", 1.0, 0.5, 1.0, false},
    {"tie in double, extended gap above", 1.0, -0x1p-60, 1.0, true},
    {"tie in double, extended gap below", 1.0, 0x1p-60, 1.0, false},
    {"tie in both", 1.0, 0.0, 1.0, false},
    {"gap beyond the double range", 1.5e308, -1.5e308, 1000.0, true},
};

TEST(SampleGap, ExceedsTheToleranceAsTheExtendedGapDoes)
{
    for (const GapCase& c : gapCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GapExceeds(c.a, c.b, c.tolerance), c.exceeds);
        // For the tie cases to pass, SampleGap's result must hold more than a double: 1 + 2^-60 as
        // a double is 1, which is not above a tolerance of 1.
        EXPECT_EQ(SampleGap(c.a, c.b) > c.tolerance, c.exceeds);
    }
}

} // namespace
} // namespace corners
