#include "corners/partner_run.h"
#include "corners/sample_gap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ios>
#include <limits>
#include <span>
#include <vector>

namespace corners {
namespace {

std::vector<geometry::TPlanPoint> PartnersAt(const std::vector<double>& xs)
{
    std::vector<geometry::TPlanPoint> partners;
    for (const double x : xs)
        partners.push_back({x, -1.0});
    return partners;
}

bool FitsRun(bool rising, double previous, double next)
{
    return rising ? next >= previous : next <= previous;
}

struct SplitCase {
    const char* name;
    std::vector<double> xs;
    std::size_t runCount;
};

const SplitCase splitCases[] = {
    {"no partners", {}, 0},
    {"one partner", {4.0}, 1},
    {"rising", {1.0, 2.0, 2.5, 7.0}, 1},
    {"falling", {7.0, 2.5, 2.0, 1.0}, 1},
    {"a circle's upper half, falling then rising", {9.0, 5.0, 1.0, 0.5, 3.0, 8.0}, 2},
    {"equal at the start, then falling", {3.0, 3.0, 3.0, 2.0, 1.0}, 1},
    {"equal at the start, then rising", {3.0, 3.0, 4.0, 5.0}, 1},
    {"equal at the turn", {5.0, 2.0, 2.0, 2.0, 6.0}, 2},
    {"all equal", {1e6, 1e6, 1e6, 1e6}, 1},
    {"zigzag", {1.0, 3.0, 2.0, 4.0, 3.0}, 3},
    {"rising, falling, rising", {0.0, 1.0, 2.0, 1.0, 0.0, 5.0}, 3},
};

TEST(PartnerRun, SplitsThePartnersInOrderIntoTheLongestMonotoneRuns)
{
    for (const SplitCase& c : splitCases) {
        SCOPED_TRACE(c.name);
        const std::vector<geometry::TPlanPoint> partners = PartnersAt(c.xs);
        const std::vector<PartnerRun> runs = SplitIntoRuns(partners);
        ASSERT_EQ(runs.size(), c.runCount);

        const geometry::TPlanPoint* next = partners.data();
        for (const PartnerRun& run : runs) {
            const std::span<const geometry::TPlanPoint> members = run.Partners();
            ASSERT_FALSE(members.empty());
            // Each run takes up where the one before it ended.
            EXPECT_EQ(members.data(), next);
            next = members.data() + members.size();
            for (std::size_t k = 1; k < members.size(); ++k)
                EXPECT_TRUE(FitsRun(run.Rising(), members[k - 1].X, members[k].X)) << "at " << k;
            // A run ends only where the next partner would not fit it.
            if (next != partners.data() + partners.size()) {
                EXPECT_FALSE(FitsRun(run.Rising(), members.back().X, next->X));
            }
        }
        EXPECT_EQ(next, partners.data() + partners.size());
    }
}

// The partners of a run whose horizontal gap to x does not exceed the
// tolerance, found one by one.
std::vector<const geometry::TPlanPoint*> WithinAcrossOneByOne(const PartnerRun& run, double x,
                                                              double tolerance)
{
    std::vector<const geometry::TPlanPoint*> within;
    for (const geometry::TPlanPoint& partner : run.Partners())
        if (!GapExceeds(x, partner.X, tolerance))
            within.push_back(&partner);
    return within;
}

// The partners a scan of the run looks at as the corner search does: from
// the start FromWithinAcross gives, until the first partner past x beyond
// the tolerance.
std::vector<const geometry::TPlanPoint*> LookedAt(const PartnerRun& run, double x, double tolerance)
{
    std::vector<const geometry::TPlanPoint*> looked;
    for (const geometry::TPlanPoint& partner : run.FromWithinAcross(x, tolerance)) {
        if (GapExceeds(x, partner.X, tolerance) && run.Past(x, partner.X))
            break;
        looked.push_back(&partner);
    }
    return looked;
}

struct WindowCase {
    const char* name;
    std::vector<double> xs;
    std::vector<double> tolerances;
};

// 2^-60 is below a double's step at 1, so gaps to such partners tie with a
// tolerance of 1 in double precision and only the extended gap tells them
// apart; 1e16 has a step of 2, so stretches of equal X arise there.
const WindowCase windowCases[] = {
    {"rising, around the rounding edge at 1",
     {-0x1p-59, -0x1p-60, 0.0, 0x1p-60, 0.25, 1.0, 2.0 - 0x1p-52, 2.0, 2.0 + 0x1p-51},
     {0.0, 0x1p-60, 1.0, 1.0 + 0x1p-52, 1000.0}},
    {"falling, around the rounding edge at 1",
     {2.0 + 0x1p-51, 2.0, 2.0 - 0x1p-52, 1.0, 0.25, 0x1p-60, 0.0, -0x1p-60, -0x1p-59},
     {0.0, 0x1p-60, 1.0, 1.0 + 0x1p-52, 1000.0}},
    {"rising with ties", {1.0, 2.0, 2.0, 2.0, 3.0, 3.0, 4.0}, {0.0, 0.5, 1.0, 2.0}},
    {"falling with ties", {4.0, 3.0, 3.0, 2.0, 2.0, 2.0, 1.0}, {0.0, 0.5, 1.0, 2.0}},
    {"all equal", {1e16, 1e16, 1e16}, {0.0, 1.0, 2.0, 4.0}},
    {"far from the origin, steps of 2",
     {1e16 - 4, 1e16 - 2, 1e16, 1e16, 1e16 + 2},
     {0.0, 1.0, 2.0}},
    {"a garden plot's samples",
     {40.0, 39.99695, 39.98782, 39.97261, 39.95134, 39.924},
     {0.00304, 0.01, 0.05}},
};

// Where a window's ends can fall: on each partner, a tolerance away from it,
// and a step of a double beside each of those.
std::vector<double> ProbesAround(const std::vector<double>& xs, double tolerance)
{
    std::vector<double> probes;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    for (const double x : xs)
        for (const double probe : {x, x - tolerance, x + tolerance}) {
            probes.push_back(probe);
            probes.push_back(std::nextafter(probe, -infinity));
            probes.push_back(std::nextafter(probe, infinity));
        }
    probes.push_back(xs.empty() ? 0.0 : xs.front() - 1e6);
    probes.push_back(xs.empty() ? 0.0 : xs.back() + 1e6);
    return probes;
}

TEST(PartnerRun, AScanLooksAtExactlyThePartnersWithinTheToleranceAcross)
{
    for (const WindowCase& c : windowCases) {
        SCOPED_TRACE(c.name);
        const std::vector<geometry::TPlanPoint> partners = PartnersAt(c.xs);
        const std::vector<PartnerRun> runs = SplitIntoRuns(partners);
        // A single run, so that every window is asked of the whole table.
        ASSERT_EQ(runs.size(), 1u);
        for (const double tolerance : c.tolerances)
            for (const double x : ProbesAround(c.xs, tolerance)) {
                SCOPED_TRACE(testing::Message()
                             << std::hexfloat << "x " << x << ", tolerance " << tolerance);
                EXPECT_EQ(LookedAt(runs.front(), x, tolerance),
                          WithinAcrossOneByOne(runs.front(), x, tolerance));
            }
    }
}

TEST(PartnerRun, AnEmptyRunHasNothingWithinAcross)
{
    const PartnerRun empty({}, true);
    EXPECT_TRUE(empty.FromWithinAcross(0.0, 1000.0).empty());
}

} // namespace
} // namespace corners
