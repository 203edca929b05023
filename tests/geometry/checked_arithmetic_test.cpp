/*
 * Checks the long-double helpers that raise named floating-point errors in place of infinities or
 * NaN. They cover rounding to a 64-bit integer with halves to even, division, square root,
 * narrowing to double, and the exact texts those errors carry.
 */
#include "geometry/checked_arithmetic.h"
#include "geometry/float_errors.h"

#include <gtest/gtest.h>

#include <limits>

namespace geometry {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        Extended value;
        std::int64_t expected;
    };
    // Halves go to the even neighbour in either direction: 62.5 gives 62, 63.5 gives 64 and -1.5
    // gives -2. The last case is the smallest int64, which is still in range.
    const Case cases[] = {
        {62.5L, 62}, {63.5L, 64}, {83.5L, 84}, {78.5L, 78}, {-0.5L, 0}, {-1.5L, -2},
        {2.4999L, 2}, {2.5001L, 3}, {1e18L, 1000000000000000000},
        {-9223372036854775808.0L, std::numeric_limits<std::int64_t>::min()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << static_cast<double>(c.value);
}

TEST(RoundHalfEven, OutsideTheSigned64BitRangeIsAnInvalidOperation)
{
    // 2^63 is one past the largest int64, and -9223372036854777856 lies 2048 below the smallest,
    // so each edge is tested just outside.
    for (const Extended value : {9223372036854775808.0L, -9223372036854777856.0L, 1e30L,
                                 std::numeric_limits<Extended>::infinity(),
                                 std::numeric_limits<Extended>::quiet_NaN()})
        EXPECT_THROW(RoundHalfEven(value), InvalidOperation) << static_cast<double>(value);
}

TEST(CheckedQuotient, NamesTheConditionOfAZeroDivisor)
{
    EXPECT_EQ(CheckedQuotient(1.0L, 4.0L), 0.25L);
    EXPECT_THROW(CheckedQuotient(1.0L, 0.0L), DivisionByZero);
    EXPECT_THROW(CheckedQuotient(-1.0L, 0.0L), DivisionByZero);
    // A nonzero dividend over zero is a division by zero whatever its sign; 0 over 0 has no
    // direction and is an invalid operation.
    EXPECT_THROW(CheckedQuotient(0.0L, 0.0L), InvalidOperation);
}

TEST(CheckedSqrt, ANegativeRadicandIsAnInvalidOperation)
{
    EXPECT_EQ(CheckedSqrt(6.25L), 2.5L);
    EXPECT_EQ(CheckedSqrt(0.0L), 0.0L);
    // Even a tiny negative radicand throws; there is no tolerance around zero.
    EXPECT_THROW(CheckedSqrt(-1e-30L), InvalidOperation);
}

TEST(HoldAsDouble, ValuesBeyondTheDoubleRangeOverflow)
{
    EXPECT_EQ(HoldAsDouble(0.1L), 0.1);
    EXPECT_EQ(HoldAsDouble(1e-4000L), 0.0); // underflow is no error
    // Only magnitudes above the largest double throw, of either sign, while values too small for
    // double become zero.
    EXPECT_THROW(HoldAsDouble(1e309L), FloatOverflow);
    EXPECT_THROW(HoldAsDouble(-1e309L), FloatOverflow);
}

TEST(FloatErrors, CarryTheMessagesUsersKnow)
{
    EXPECT_STREQ(InvalidOperation().what(), "Invalid floating point operation");
    EXPECT_STREQ(DivisionByZero().what(), "Floating point division by zero");
    EXPECT_STREQ(FloatOverflow().what(), "Floating point overflow");
}

} // namespace
} // namespace geometry
