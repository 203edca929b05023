/*
 * Tests the chi-squared quantile and the global test built on it. The quantile must match printed
 * 95 % table values to three decimals across degrees of freedom from 1 to 100. The global test
 * passes a statistic only up to that quantile, gives a variance factor, and returns no result when
 * there is no redundancy.
 */
#include "adjustment/global_test.h"

#include <gtest/gtest.h>

#include <string>

namespace adjustment {
namespace {

struct TableValue {
    int degreesOfFreedom;
    double quantile; // χ² at 95 %, from the printed tables
};

// Googletest uses this to print a parameter row in failure messages, so a failing row is shown
// only by its degrees of freedom.
void PrintTo(const TableValue& value, std::ostream* out)
{
    *out << value.degreesOfFreedom;
}

class ChiSquaredAt95Percent : public testing::TestWithParam<TableValue> {};

TEST_P(ChiSquaredAt95Percent, MatchesThePrintedTable)
{
    // The tolerance of 1e-3 is the rounding of the printed tables, which give three decimals.
    EXPECT_NEAR(ChiSquaredQuantile(0.95, GetParam().degreesOfFreedom), GetParam().quantile,
                1e-3);
}

INSTANTIATE_TEST_SUITE_P(Table, ChiSquaredAt95Percent,
                         testing::Values(TableValue{1, 3.841}, TableValue{2, 5.991},
                                         TableValue{3, 7.815}, TableValue{5, 11.070},
                                         TableValue{10, 18.307}, TableValue{30, 43.773},
                                         TableValue{100, 124.342}),
                         [](const testing::TestParamInfo<TableValue>& row) {
                             // Each row's name is built from its degrees of freedom, for example
                             // dof_10, so no two rows may share a count.
                             return "dof_" + std::to_string(row.param.degreesOfFreedom);
                         });

TEST(GlobalTest, PassesUpToTheQuantileAndGivesTheVarianceFactor)
{
    // 5.99 lies just under the table's 5.991 for two degrees of freedom, and the variance factor
    // is 5.99 / 2 = 2.995.
    const std::optional<GlobalTest> within = TestGlobally(5.99, 2);
    ASSERT_TRUE(within.has_value());
    EXPECT_TRUE(within->Passes());
    EXPECT_NEAR(within->VarianceFactor(), 2.995, 1e-12);
    // 6.0 lies just over 5.991, so the test fails.
    const std::optional<GlobalTest> beyond = TestGlobally(6.0, 2);
    ASSERT_TRUE(beyond.has_value());
    EXPECT_FALSE(beyond->Passes());
}

TEST(GlobalTest, NothingToTestWithoutRedundancy)
{
    // With zero degrees of freedom the result is an empty optional, not a failing test.
    EXPECT_FALSE(TestGlobally(0.0, 0).has_value());
}

} // namespace
} // namespace adjustment
