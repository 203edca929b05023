/*
 * Checks that CornerCache::Choose gives, to the bit, what a fresh ChooseCorners call gives for the
 * same sides and angle. This is tested on repeated calls, after a one-bit change of any input, and
 * when the choice throws a FloatError. Fresh and Cached both reduce a choice to an Outcome through
 * OutcomeOf, so thrown errors compare by their text just as corners compare by their bits.
 */
#include "corners/corner_cache.h"
#include "geometry/float_errors.h"
#include "geometry/plot_calculation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace corners {
namespace {

const geometry::WholeDegreeTables tables = geometry::MakeWholeDegreeTables();

// Comparing bit patterns tells 0.0 from -0.0 and lets a NaN equal itself, which == on doubles
// would not.
std::vector<std::uint64_t> Bits(const geometry::TPlanCorners& c)
{
    std::vector<std::uint64_t> bits;
    // The fixed order BottomLeft, BottomRight, TopLeft, TopRight decides which two entries belong
    // to each corner.
    for (const geometry::TPlanPoint& p : {c.BottomLeft, c.BottomRight, c.TopLeft, c.TopRight}) {
        bits.push_back(std::bit_cast<std::uint64_t>(p.X));
        bits.push_back(std::bit_cast<std::uint64_t>(p.Y));
    }
    return bits;
}

// Everything a choice tells, to the bit: the drawn corners, the exact ones
// or their absence, or the error's text.
struct Outcome {
    std::vector<std::uint64_t> drawn;
    // Empty where the choice found no exact corner.
    std::optional<std::vector<std::uint64_t>> exact;
    // Empty unless the choice threw, in which case drawn is empty too.
    std::string error;

    bool operator==(const Outcome&) const = default;
};

template <typename Choose> Outcome OutcomeOf(Choose choose)
{
    try {
        // Binding to a const reference extends the life of the value Fresh's lambda returns, and
        // avoids copying the one the cache hands out.
        const ChosenCorners& chosen = choose();
        Outcome outcome{Bits(chosen.drawn), std::nullopt, {}};
        if (chosen.exact)
            outcome.exact = Bits(*chosen.exact);
        return outcome;
    } catch (const geometry::FloatError& error) {
        return {{}, std::nullopt, error.what()};
    }
}

Outcome Fresh(const geometry::Measurements& sides, double angle)
{
    return OutcomeOf([&] { return ChooseCorners(sides, angle, tables); });
}

Outcome Cached(CornerCache& cache, const geometry::Measurements& sides, double angle)
{
    // The explicit return type keeps the reference; left to deduce its return type, the lambda
    // would return a copy.
    return OutcomeOf([&]() -> const ChosenCorners& { return cache.Choose(sides, angle); });
}

struct Plot {
    const char* name;
    geometry::Measurements sides;
    double angle;
};

const geometry::Measurements startValues{20, 20, 20, 20, 10, 10, 14.14};
const geometry::Measurements foldedNarrowTopAndRight{20, 15, 15, 20, 10, 10, 14.14};

const Plot start{"start values", startValues, geometry::PlotCalculation(startValues).Angle()};
// Sides of 1e308 make the choice throw FloatOverflow, as the last test expects.
const Plot overflow{"overflow", {20, 1e308, 20, 1e308, 0, 0, 0}, std::numbers::pi / 2};

const Plot plots[] = {
    start,
    {"search falls back to the exact corner", foldedNarrowTopAndRight,
     geometry::PlotCalculation(foldedNarrowTopAndRight).Angle()},
    {"4 m x 3 m rectangle", {3, 3, 4, 4, 3, 4, 5}, std::numbers::pi / 2},
    {"right side 0", {20, 0, 20, 20, 0, 0, 0}, std::numbers::pi / 2},
    {"circles apart", {100, 1, 1, 100, 0, 0, 0}, std::numbers::pi / 2},
    {"hundreds of kilometres", {4e5, 4e5, 4e5, 4e5, 0, 0, 0}, std::numbers::pi / 2},
    overflow,
    {"negative zero side", {20, -0.0, 20, 20, 0, 0, 0}, std::numbers::pi / 2},
    {"not a number", {20, 20, std::numeric_limits<double>::quiet_NaN(), 20, 0, 0, 0}, 1.0},
};

TEST(CornerCache, GivesWhatAFreshChoiceGivesAgainAndAgain)
{
    CornerCache cache(tables);
    for (const Plot& plot : plots) {
        SCOPED_TRACE(plot.name);
        const Outcome fresh = Fresh(plot.sides, plot.angle);
        EXPECT_EQ(Cached(cache, plot.sides, plot.angle), fresh);
        // The second call repeats the same inputs, so it is the one a cache can answer without
        // searching again.
        EXPECT_EQ(Cached(cache, plot.sides, plot.angle), fresh);
    }
}

// A change of one input by its last bit changes the corners; a cache that
// missed the change would hand out the corners of before.
TEST(CornerCache, SearchesAgainAfterTheSmallestChangeOfEachInput)
{
    // nextafter toward 100 raises each value, all of them below 100, by its last bit.
    const auto nudged = [](double value) { return std::nextafter(value, 100.0); };
    const struct {
        const char* name;
        geometry::Measurements sides;
        double angle;
    } changes[] = {
        {"left", {nudged(20), 20, 20, 20}, start.angle},
        {"right", {20, nudged(20), 20, 20}, start.angle},
        {"top", {20, 20, nudged(20), 20}, start.angle},
        {"bottom", {20, 20, 20, nudged(20)}, start.angle},
        {"angle", start.sides, nudged(start.angle)},
    };
    CornerCache cache(tables);
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        const Outcome before = Fresh(start.sides, start.angle);
        const Outcome after = Fresh(change.sides, change.angle);
        // Guards the test itself: if the nudge left the outcome unchanged, the cache checks below
        // would prove nothing.
        ASSERT_NE(before, after);
        EXPECT_EQ(Cached(cache, start.sides, start.angle), before);
        EXPECT_EQ(Cached(cache, change.sides, change.angle), after);
        EXPECT_EQ(Cached(cache, start.sides, start.angle), before);
    }
}

TEST(CornerCache, AnErrorIsRaisedAgainUntilTheInputsChange)
{
    CornerCache cache(tables);
    EXPECT_THROW(cache.Choose(overflow.sides, overflow.angle), geometry::FloatOverflow);
    // A failed choice is raised again rather than handed out as a result, and a valid input
    // afterwards still gets its own corners.
    EXPECT_THROW(cache.Choose(overflow.sides, overflow.angle), geometry::FloatOverflow);
    EXPECT_EQ(Cached(cache, start.sides, start.angle), Fresh(start.sides, start.angle));
}

} // namespace
} // namespace corners
