#include "text/round_to_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace text {
namespace {

struct Rounding {
    std::string name;
    double value;
    int decimals;
    double expected;
};

void PrintTo(const Rounding& row, std::ostream* out)
{
    *out << row.name << ": " << row.value << " to " << row.decimals << " decimals";
}

class RoundToDecimalsTable : public testing::TestWithParam<Rounding> {};

TEST_P(RoundToDecimalsTable, GivesTheRoundedValue)
{
    const Rounding& row = GetParam();
    const double rounded = RoundToDecimals(row.value, row.decimals);
    EXPECT_EQ(rounded, row.expected);
    EXPECT_FALSE(std::signbit(rounded) && rounded == 0.0) << "a rounded zero keeps no sign";
}

constexpr double largest = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Values, RoundToDecimalsTable,
    testing::Values(
        // 0.125 is exact in binary: a true half, which goes away from zero.
        Rounding{"ExactHalfUp", 0.125, 2, 0.13}, Rounding{"ExactHalfDown", -0.125, 2, -0.13},
        // The double nearest 1.005 lies below it, so it is no half.
        Rounding{"BinaryValueBelowTheHalf", 1.005, 2, 1.0}, Rounding{"WholeNumbers", 14.5, 0, 15.0},
        Rounding{"TensOfAHalf", 1250.0, -2, 1300.0}, Rounding{"Hundreds", 1249.9, -2, 1200.0},
        Rounding{"NegativeZeroLosesItsSign", -0.001, 2, 0.0},
        // 2 · 10^308 is beyond the double range.
        Rounding{"BeyondTheRangeStaysAsItIs", largest, -308, largest}),
    [](const testing::TestParamInfo<Rounding>& row) { return row.param.name; });

} // namespace
} // namespace text
