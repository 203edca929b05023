/*
 * Tests DesignAssessment on the garden plot. The tests check which readings stay unchecked, which
 * readings cannot be told apart, the minimal detectable biases, the area's uncertainty and each
 * bias's effect on the area. Most quantities are checked against DenseReference, computed from the
 * same network at the true places, with the partner and MDB formulas written out inline. Helpers
 * build the plot from a list of PlotLength values, with optional per-reading errors in metres.
 * TrueGarden swaps in a network at the true places while keeping the plot's node ids.
 */
#include "adjustment/design_assessment.h"

#include "dense_reference.h"
#include "support/sample_networks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace adjustment {
namespace {

std::optional<DesignAssessment> AssessGarden(const std::vector<PlotLength>& lengths,
                                             const std::vector<double>& errors = {})
{
    // An empty errors list is passed on as is, for MakeFourSidedPlot to read exactly.
    return DesignAssessment::Assess(MakeFourSidedPlot(Garden(), lengths, errors).network);
}

// The places of an assessment are the approximate ones, the truth moved;
// the test's plots start from the true places for it.
FourSidedPlot TrueGarden(const std::vector<PlotLength>& lengths)
{
    FourSidedPlot plot = MakeFourSidedPlot(Garden(), lengths);
    const PlotShape garden = Garden();
    Network atTruth;
    // The corners and marks are added in the same order as in the plot, so the ids kept in `plot`
    // still name the same nodes.
    atTruth.AddPoint(garden.bottomLeft);
    atTruth.AddPoint(garden.bottomRight);
    atTruth.AddPoint(garden.topRight);
    atTruth.AddPoint(garden.topLeft);
    atTruth.AddMark(plot.bottomLeft, plot.topLeft, garden.partLeft);
    atTruth.AddMark(plot.bottomLeft, plot.bottomRight, garden.partBottom);
    // The readings are copied unchanged, so their observed values fit the true places.
    for (const DistanceObservation& o : plot.network.Observations())
        atTruth.AddDistance(o.first, o.second, o.observed, o.uncertainty);
    plot.network = atTruth;
    return plot;
}

std::vector<std::size_t> Indices(const std::vector<ObservationId>& ids)
{
    std::vector<std::size_t> indices;
    for (ObservationId id : ids)
        indices.push_back(id.index);
    return indices;
}

TEST(DesignAssessment, SevenReadingsAloneCheckNothing)
{
    const std::optional<DesignAssessment> design = AssessGarden(sevenReadings);
    ASSERT_TRUE(design.has_value());
    // Seven readings give redundancy 0: every reading is needed to fix the shape, so none is
    // checked and no MDB exists.
    EXPECT_EQ(Indices(design->Unchecked()), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(design->LargestMinimalDetectableBias().has_value());
}

// The diagonal from top left to bottom right closes the lower triangle
// twice over, but nothing checks the upper one: right and top stay
// unchecked.
TEST(DesignAssessment, OneDiagonalLeavesTheUpperTriangleUnchecked)
{
    const std::optional<DesignAssessment> design =
        AssessGarden(SevenReadingsAnd({PlotLength::Diagonal}));
    ASSERT_TRUE(design.has_value());
    EXPECT_EQ(Indices(design->Unchecked()), (std::vector<std::size_t>{1, 2}));
    const std::vector<std::vector<ObservationId>> partners = design->InseparablePartners();
    // An unchecked reading has no w-test, so it has no partners either.
    EXPECT_TRUE(partners[1].empty());
    EXPECT_TRUE(partners[2].empty());
}

TEST(DesignAssessment, BothDiagonalsCheckEveryReadingToAboutFifteenCentimetres)
{
    const std::vector<PlotLength> lengths =
        SevenReadingsAnd({PlotLength::Diagonal, PlotLength::OtherDiagonal});
    const FourSidedPlot plot = TrueGarden(lengths);
    const std::optional<DesignAssessment> design = DesignAssessment::Assess(plot.network);
    ASSERT_TRUE(design.has_value());
    EXPECT_TRUE(design->Unchecked().empty());
    ASSERT_TRUE(design->LargestMinimalDetectableBias().has_value());
    // Bounds the worst reading's minimal detectable bias to between 10 and 20 cm.
    EXPECT_GT(*design->LargestMinimalDetectableBias(), 0.10);
    EXPECT_LT(*design->LargestMinimalDetectableBias(), 0.20);

    // Against the dense reference at the same (true, exactly read) places.
    const DenseReference reference = AdjustDensely(plot.network);
    const Eigen::MatrixXd m = reference.TestCovariance();
    const Eigen::VectorXd redundancies = reference.Redundancies();
    const std::vector<std::vector<ObservationId>> partners = design->InseparablePartners();
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const auto k = static_cast<Eigen::Index>(i);
        const ObservationReliability& r = design->Reliabilities()[i];
        EXPECT_NEAR(r.redundancy, redundancies[k], 1e-4) << "observation " << i;
        // The MDB must match 4.13/√Mₖₖ from the dense test covariance to within 0.1 %.
        EXPECT_NEAR(r.MinimalDetectableBias(), 4.13 / std::sqrt(m(k, k)),
                    1e-3 * 4.13 / std::sqrt(m(k, k)))
            << "observation " << i;
        std::set<std::size_t> inseparable;
        for (Eigen::Index j = 0; j < m.rows(); ++j)
            if (j != k && std::abs(m(k, j)) / std::sqrt(m(k, k) * m(j, j)) >= 0.95)
                inseparable.insert(static_cast<std::size_t>(j));
        const std::vector<std::size_t> found = Indices(partners[i]);
        EXPECT_EQ(std::set<std::size_t>(found.begin(), found.end()), inseparable)
            << "observation " << i;
    }

    const std::vector<NodeId> corners = plot.Corners();
    // The reference propagates the area through N⁺ by central differences.
    const double areaUncertainty = reference.UncertaintyOf([&](const std::vector<Position>& p) {
        return PolygonArea(p, corners).value;
    });
    EXPECT_NEAR(design->Evaluate(PolygonArea(design->Positions(), corners)).standardUncertainty,
                areaUncertainty, 1e-3 * areaUncertainty);
}

TEST(DesignAssessment, MoreReadingsLeaveTheAreaLessUncertain)
{
    // Uses the approximate places, not the truth, because only the order of the three results is
    // compared.
    const auto areaUncertainty = [](const std::vector<PlotLength>& lengths) {
        const FourSidedPlot plot = MakeFourSidedPlot(Garden(), lengths);
        const std::optional<DesignAssessment> design = DesignAssessment::Assess(plot.network);
        return design->Evaluate(PolygonArea(design->Positions(), plot.Corners()))
            .standardUncertainty;
    };
    const double alone = areaUncertainty(sevenReadings);
    const double withDiagonal = areaUncertainty(SevenReadingsAnd({PlotLength::Diagonal}));
    const double withBoth =
        areaUncertainty(SevenReadingsAnd({PlotLength::Diagonal, PlotLength::OtherDiagonal}));
    // Each added diagonal has to lower the uncertainty strictly.
    EXPECT_LT(withDiagonal, alone);
    EXPECT_LT(withBoth, withDiagonal);
}

TEST(DesignAssessment, ReadsNoObservedValue)
{
    const std::vector<PlotLength> lengths = SevenReadingsAnd({PlotLength::Diagonal});
    const std::optional<DesignAssessment> exact = AssessGarden(lengths);
    const std::optional<DesignAssessment> misread =
        AssessGarden(lengths, {1.0, -0.5, 0.2, 0.0, 0.3, 0.0, -1.0, 2.0});
    ASSERT_TRUE(exact.has_value());
    ASSERT_TRUE(misread.has_value());
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        EXPECT_EQ(exact->Reliabilities()[i].redundancy, misread->Reliabilities()[i].redundancy);
        EXPECT_EQ(exact->Reliabilities()[i].testWeight, misread->Reliabilities()[i].testWeight);
    }
}

TEST(DesignAssessment, EffectOfEachDetectableBiasOnTheArea)
{
    const std::vector<PlotLength> lengths =
        SevenReadingsAnd({PlotLength::Diagonal, PlotLength::OtherDiagonal});
    const FourSidedPlot plot = TrueGarden(lengths);
    const std::optional<DesignAssessment> design = DesignAssessment::Assess(plot.network);
    ASSERT_TRUE(design.has_value());
    const std::vector<std::optional<double>> effects =
        design->EffectsOfDetectableBiases(PolygonArea(design->Positions(), plot.Corners()));
    const DenseReference reference = AdjustDensely(plot.network);
    const double area = PolygonArea(reference.places, plot.Corners()).value;
    // The reference adjusted with one reading 1 mm long, scaled to the bias.
    const double probe = 1e-3;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        std::vector<double> errors(lengths.size(), 0.0);
        errors[i] = probe;
        const FourSidedPlot shifted = MakeFourSidedPlot(Garden(), lengths, errors);
        const double change =
            (PolygonArea(AdjustDensely(shifted.network).places, plot.Corners()).value - area) /
            probe * design->Reliabilities()[i].MinimalDetectableBias();
        ASSERT_TRUE(effects[i].has_value());
        // The tolerance is 1 % relative plus 1e-4 absolute, so effects near zero still pass.
        EXPECT_NEAR(*effects[i], change, 0.01 * std::abs(change) + 1e-4) << "observation " << i;
    }
}

TEST(DesignAssessment, NoneWhereTheShapeIsNotFixed)
{
    // Four sides alone leave the square free to shear, so Assess returns no value.
    EXPECT_FALSE(DesignAssessment::Assess(
                     NetworkOf({{0.0, 0.0}, {20.0, 0.0}, {20.0, 20.0}, {0.0, 20.0}},
                               {{0, 1, 20.0, {0.01, 0.0}},
                                {1, 2, 20.0, {0.01, 0.0}},
                                {2, 3, 20.0, {0.01, 0.0}},
                                {3, 0, 20.0, {0.01, 0.0}}}))
                     .has_value());
}

} // namespace
} // namespace adjustment
