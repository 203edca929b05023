#include "accuracy/area_advice.h"
#include "accuracy/measurement_planner.h"
#include "accuracy/uncertainty_propagation.h"

#include "accuracy_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace accuracy {
namespace {

using geometry::Reading;

const geometry::Measurements garden = Plot(28.45, 22.35, 19.70, 24.15, 5, 4, 6.30);

AccuracyRequest Request(const geometry::Measurements& m, const TapeModel& tape = unknownTape)
{
    return AccuracyRequest{m, tape, {}, {}, {}, {}};
}

MeasurementPlan PlanOf(const AccuracyRequest& request)
{
    const std::optional<MeasurementPlan> plan = PlanMeasurements(request);
    EXPECT_TRUE(plan.has_value());
    return plan.value_or(MeasurementPlan{});
}

double OrInfinity(const std::optional<double>& value)
{
    return value.value_or(std::numeric_limits<double>::infinity());
}

// Fewest unchecked lengths first, then the smallest misreading that could
// go unnoticed, then the fewest inseparable lengths, then the area.
void ExpectRankedBestFirst(const std::vector<PlannedEffort>& efforts)
{
    for (std::size_t i = 1; i < efforts.size(); ++i) {
        const Detectability& a = efforts[i - 1].afterwards;
        const Detectability& b = efforts[i].afterwards;
        EXPECT_LE(a.unchecked.size(), b.unchecked.size());
        if (a.unchecked.size() == b.unchecked.size()) {
            EXPECT_LE(OrInfinity(a.largestUnnoticed), OrInfinity(b.largestUnnoticed));
        }
    }
}

// With the seven readings alone nothing is checked: every one of them could
// be misread by any amount. Either diagonal alone leaves two sides
// unchecked: the one across cannot see top and right; the one to the top
// right corner sees left and bottom, but barely (rᵢ below 0,001 on the
// garden). Both together check every length.
TEST(PlanMeasurements, WithTheSevenReadingsAloneADiagonalComesFirst)
{
    const MeasurementPlan plan = PlanOf(Request(garden));
    EXPECT_FALSE(plan.today.largestUnnoticed.has_value());
    EXPECT_EQ(plan.today.unchecked.size(), 7u);
    ASSERT_FALSE(plan.efforts.empty());
    ExpectRankedBestFirst(plan.efforts);
    EXPECT_EQ(plan.efforts.front().kind, EffortKind::MeasureDiagonal);
    EXPECT_EQ(plan.efforts.front().afterwards.unchecked.size(), 2u);

    const auto across = std::find_if(plan.efforts.begin(), plan.efforts.end(), [](const auto& e) {
        return e.length == TapedLength{CheckDiagonal::TopLeftToBottomRight};
    });
    ASSERT_NE(across, plan.efforts.end());
    EXPECT_EQ(across->afterwards.unchecked,
              (std::vector<TapedLength>{Reading::Right, Reading::Top}));

    ASSERT_TRUE(plan.withBothDiagonals.has_value());
    EXPECT_TRUE(plan.withBothDiagonals->unchecked.empty());
    ASSERT_TRUE(plan.withBothDiagonals->largestUnnoticed.has_value());
    // Both diagonals find smaller slips than either alone.
    EXPECT_LT(*plan.withBothDiagonals->largestUnnoticed,
              OrInfinity(plan.efforts.front().afterwards.largestUnnoticed));
}

// With both diagonals every length is checked, but in groups of three that
// the tests cannot tell apart; a repeat takes its length out of its group.
TEST(PlanMeasurements, WithBothDiagonalsARepeatSeparatesItsLength)
{
    AccuracyRequest request = Request(asymmetric);
    request.checkTopLeftToBottomRight = 25.0;
    request.checkBottomLeftToTopRight = 30.0;
    const MeasurementPlan plan = PlanOf(request);
    EXPECT_TRUE(plan.today.unchecked.empty());
    EXPECT_EQ(plan.today.inseparable.size(), 9u);
    EXPECT_FALSE(plan.withBothDiagonals.has_value());
    ASSERT_FALSE(plan.efforts.empty());
    ExpectRankedBestFirst(plan.efforts);
    for (const PlannedEffort& effort : plan.efforts) {
        if (effort.kind != EffortKind::RepeatLength)
            continue;
        EXPECT_EQ(std::count(effort.afterwards.inseparable.begin(),
                             effort.afterwards.inseparable.end(), *effort.length),
                  0);
    }
}

// A 1 m triangle on a 100 m plot: a centimetre on it turns the angle by half
// a degree. Doubling the triangle leaves what the doubled set itself
// propagates, and beats repeating any one reading.
TEST(PlanMeasurements, SmallCornerTriangleIsBestLaidOutLonger)
{
    const geometry::Measurements small = Plot(100, 95, 110, 105, 1, 1, 1.3);
    const TapeModel tape{TapeClass::I, 0.01};
    const MeasurementPlan plan = PlanOf(Request(small, tape));
    const auto doubled = std::find_if(plan.efforts.begin(), plan.efforts.end(), [](const auto& e) {
        return e.kind == EffortKind::DoublePartialLengths;
    });
    ASSERT_NE(doubled, plan.efforts.end());
    EXPECT_EQ(doubled->length, std::nullopt);
    const PropagatedFigures propagated = Propagated(Plot(100, 95, 110, 105, 2, 2, 2.6), tape);
    EXPECT_NEAR(doubled->areaUncertainty, propagated.area.uncertainty,
                1e-6 * propagated.area.uncertainty);

    const Advice advice = AdviseOnArea(Propagated(small, tape), plan);
    EXPECT_EQ(advice.kind, AdviceKind::LongerPartialLengths);
    EXPECT_EQ(advice.reading, std::nullopt);
}

TEST(PlanMeasurements, OffersLongerPartialLengthsOnlyWhereTheMarksStayOnTheSides)
{
    const MeasurementPlan plan = PlanOf(Request(Plot(20, 20, 20, 20, 12, 10, 15.62)));
    for (const PlannedEffort& effort : plan.efforts)
        EXPECT_NE(effort.kind, EffortKind::DoublePartialLengths);
    EXPECT_FALSE(PlanMeasurements(Request(Plot(20, 20, 20, 20, 10, 10, 25))).has_value());
}

TEST(AdviseOnArea, NamesWhatMattersMost)
{
    // Class III: the tape's shared error is 46 % of the worked example's variance.
    const PropagatedFigures loose = Propagated(startValues, unknownTape);
    EXPECT_EQ(AdviseOnArea(loose, PlanMeasurements(Request(startValues))).kind,
              AdviceKind::BetterTapeClass);
    // Class I leaves the handling errors: repeat a side, which matters most.
    const TapeModel classOne{TapeClass::I, 0.01};
    const Advice side = AdviseOnArea(Propagated(startValues, classOne),
                                     PlanMeasurements(Request(startValues, classOne)));
    EXPECT_EQ(side.kind, AdviceKind::RemeasureReading);
    ASSERT_TRUE(side.reading.has_value());
    EXPECT_TRUE(*side.reading == Reading::Left || *side.reading == Reading::Right ||
                *side.reading == Reading::Top || *side.reading == Reading::Bottom);
    // A poorly laid triangle whose cross piece dominates, on a plot too short
    // to double it.
    const geometry::Measurements needle = Plot(20, 20, 20, 20, 12, 12, 3);
    const Advice cross = AdviseOnArea(Propagated(needle, classOne),
                                      PlanMeasurements(Request(needle, classOne)));
    EXPECT_EQ(cross.kind, AdviceKind::RemeasureReading);
    EXPECT_EQ(cross.reading, Reading::CrossPiece);
}

} // namespace
} // namespace accuracy
