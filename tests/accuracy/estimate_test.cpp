/*
 * Checks that RoundForDisplay rounds an estimate's uncertainty to two significant digits and
 * rounds the value to the same decimal place, which it reports as `decimals`. It also checks that
 * an Estimate's Low and High lie two uncertainties below and above its value.
 */
#include "accuracy/estimate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace accuracy {
namespace {

struct RoundingCase {
    const char* name;
    Estimate estimate;
    RoundedEstimate rounded;
};

TEST(RoundForDisplay, GivesTheUncertaintyTwoDigitsAndTheValueTheSamePlace)
{
    // The expanded figure is twice the unrounded uncertainty, rounded to the same place: 2 × 234.9
    // = 469.8 gives 470, not 2 × 230 = 460. A negative `decimals` means a place left of the point.
    const RoundingCase cases[] = {
        {"area of the worked example", {399.99998, 0.27236}, {400.0, 0.27, 0.54, 2}},
        {"angle of the worked example", {89.98270, 0.11465}, {89.98, 0.11, 0.23, 2}},
        {"diagonal of the worked example", {28.28, 0.030805}, {28.28, 0.031, 0.062, 3}},
        {"0.0999 rounds up to 0.10, one place less", {12.3456, 0.0999}, {12.35, 0.10, 0.2, 2}},
        {"large uncertainty rounds to tens", {1234.5, 234.9}, {1230.0, 230.0, 470.0, -1}},
        {"negative value", {-3.14159, 0.012}, {-3.142, 0.012, 0.024, 3}},
        {"half away from zero", {0.125, 0.15}, {0.13, 0.15, 0.3, 2}},
        {"no uncertainty keeps hundredths", {7.4567, 0.0}, {7.46, 0.0, 0.0, 2}},
    };
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RoundedEstimate r = RoundForDisplay(c.estimate);
        EXPECT_EQ(r.decimals, c.rounded.decimals);
        EXPECT_DOUBLE_EQ(r.value, c.rounded.value);
        EXPECT_DOUBLE_EQ(r.uncertainty, c.rounded.uncertainty);
        EXPECT_DOUBLE_EQ(r.expanded, c.rounded.expanded);
    }
}

TEST(Estimate, NinetyFivePercentRangeIsTwoUncertaintiesEitherSide)
{
    const Estimate area{400.0, 0.27};
    // 400.0 − 2 × 0.27 = 399.46, and 400.0 + 2 × 0.27 = 400.54.
    EXPECT_DOUBLE_EQ(area.Low(), 399.46);
    EXPECT_DOUBLE_EQ(area.High(), 400.54);
}

} // namespace
} // namespace accuracy
