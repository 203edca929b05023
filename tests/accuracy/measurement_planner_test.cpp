#include "accuracy/area_advice.h"
#include "accuracy/measurement_planner.h"
#include "accuracy/uncertainty_propagation.h"

#include "accuracy_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace accuracy {
namespace {

void ExpectRankedBestFirst(const std::vector<PlannedEffort>& plan)
{
    for (std::size_t i = 1; i < plan.size(); ++i)
        EXPECT_LE(plan[i - 1].areaUncertainty, plan[i].areaUncertainty);
}

// The worked example: u(A) = 0.27236 m², each side 13.5 % of the variance
// (0.010012 m⁴). Measuring a side twice halves its part:
// √(0.074181 − 0.010012/2) = 0.26301 m². The corner triangle adds nothing at a
// right angle, so neither repeating its readings nor doubling it helps.
TEST(PlanMeasurements, WorkedExampleRepeatsASideFirst)
{
    const std::vector<PlannedEffort> plan = PlanMeasurements(startValues, unknownTape);
    ASSERT_EQ(plan.size(), 8u);
    ExpectRankedBestFirst(plan);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(plan[i].kind, EffortKind::RepeatReading);
        EXPECT_NEAR(plan[i].areaUncertainty, 0.26301, 2e-5);
    }
    EXPECT_EQ(plan[0].reading, geometry::Reading::Left);
    EXPECT_EQ(plan[1].reading, geometry::Reading::Bottom);
    for (std::size_t i = 4; i < plan.size(); ++i)
        EXPECT_NEAR(plan[i].areaUncertainty, 0.27236, 2e-5);
}

TEST(PlanMeasurements, RepeatingAReadingHalvesItsShareOfTheVariance)
{
    const PropagatedFigures f = Propagated(asymmetric, unknownTape);
    const std::vector<PlannedEffort> plan = PlanMeasurements(asymmetric, unknownTape);
    ExpectRankedBestFirst(plan);
    for (const PlannedEffort& effort : plan) {
        if (effort.kind != EffortKind::RepeatReading)
            continue;
        for (const AreaContribution& c : f.contributions)
            if (c.reading == effort.reading) {
                EXPECT_NEAR(effort.areaUncertainty,
                            f.area.uncertainty * std::sqrt(1.0 - c.share / 2.0), 1e-12);
            }
    }
}

// A 1 m triangle on a 100 m plot: a centimetre on it turns the angle by half
// a degree. Doubling the triangle leaves what the doubled set itself
// propagates, and beats repeating any one reading.
TEST(PlanMeasurements, SmallCornerTriangleIsBestLaidOutLonger)
{
    const geometry::Measurements small = Plot(100, 95, 110, 105, 1, 1, 1.3);
    const TapeModel tape{TapeClass::I, 0.01};
    const std::vector<PlannedEffort> plan = PlanMeasurements(small, tape);
    ASSERT_FALSE(plan.empty());
    ExpectRankedBestFirst(plan);
    EXPECT_EQ(plan.front().kind, EffortKind::DoublePartialLengths);
    EXPECT_EQ(plan.front().reading, std::nullopt);
    const PropagatedFigures doubled = Propagated(Plot(100, 95, 110, 105, 2, 2, 2.6), tape);
    EXPECT_DOUBLE_EQ(plan.front().areaUncertainty, doubled.area.uncertainty);

    const Advice advice = AdviseOnArea(Propagated(small, tape), plan);
    EXPECT_EQ(advice.kind, AdviceKind::LongerPartialLengths);
    EXPECT_EQ(advice.reading, std::nullopt);
}

TEST(PlanMeasurements, OffersLongerPartialLengthsOnlyWhereTheMarksStayOnTheSides)
{
    const std::vector<PlannedEffort> plan =
        PlanMeasurements(Plot(20, 20, 20, 20, 12, 10, 15.62), unknownTape);
    EXPECT_EQ(plan.size(), 7u);
    for (const PlannedEffort& effort : plan)
        EXPECT_EQ(effort.kind, EffortKind::RepeatReading);
    EXPECT_TRUE(PlanMeasurements(Plot(20, 20, 20, 20, 10, 10, 25), unknownTape).empty());
}

TEST(AdviseOnArea, NamesWhatMattersMost)
{
    // Class III: the tape's shared error is 46 % of the worked example's variance.
    const PropagatedFigures loose = Propagated(startValues, unknownTape);
    EXPECT_EQ(AdviseOnArea(loose, PlanMeasurements(startValues, unknownTape)).kind,
              AdviceKind::BetterTapeClass);
    // Class I leaves the handling errors: repeat the side that matters most.
    const TapeModel classOne{TapeClass::I, 0.01};
    const Advice side =
        AdviseOnArea(Propagated(startValues, classOne), PlanMeasurements(startValues, classOne));
    EXPECT_EQ(side.kind, AdviceKind::RemeasureReading);
    EXPECT_EQ(side.reading, geometry::Reading::Left);
    // A poorly laid triangle whose cross piece dominates, on a plot too short
    // to double it.
    const geometry::Measurements needle = Plot(20, 20, 20, 20, 12, 12, 3);
    const Advice cross =
        AdviseOnArea(Propagated(needle, classOne), PlanMeasurements(needle, classOne));
    EXPECT_EQ(cross.kind, AdviceKind::RemeasureReading);
    EXPECT_EQ(cross.reading, geometry::Reading::CrossPiece);
}

} // namespace
} // namespace accuracy
