/*
 * Checks AdjustNetwork against a written-out dense least-squares adjustment (AdjustDensely) on
 * small textbook networks, then on a thirty-corner ring large enough to be solved through the
 * sparse factor. For each network the redundancy, the variance factor and, per observation, the
 * adjusted length, residual, redundancy number, w-test, estimated error and minimal detectable
 * bias must match. The adjusted area, diagonal and angle uncertainties, the w-test correlations
 * and the effect of each detectable bias on the area must match too. The helpers here (Distance,
 * AreaOf, WithError) recompute geometry without the adjustment code. A last test checks that
 * StartingAt moves points and marks to given places and keeps the observations.
 */
#include "adjustment/adjust_network.h"

#include "adjusted_or_fail.h"
#include "dense_reference.h"
#include "support/sample_networks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace adjustment {
namespace {

double Distance(Position a, Position b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The shoelace area of the places of these nodes, written out again.
double AreaOf(const std::vector<Position>& places, const std::vector<NodeId>& corners)
{
    // Accumulates twice the signed shoelace area; for the unit square (0,0),(1,0),(1,1),(0,1) the
    // terms are 0, 1, 1, 0, so twice is 2 and the area is 1.
    double twice = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Position a = places[corners[i].index];
        // The modulo closes the polygon by pairing the last corner with the first.
        const Position b = places[corners[(i + 1) % corners.size()].index];
        twice += a.x * b.y - b.x * a.y;
    }
    // The absolute value makes clockwise and counter-clockwise corner orders give the same area.
    return std::abs(twice) / 2.0;
}

// The network with one observation off by `error`.
Network WithError(const Network& network, ObservationId wrong, double error)
{
    // Nodes are added in their original order, so the from/towards ids copied from marks still
    // point to the same nodes in the rebuilt network.
    Network changed;
    for (const Node& node : network.Nodes())
        if (node.kind == NodeKind::Point)
            changed.AddPoint(node.approximatePosition);
        else
            changed.AddMark(node.from, node.towards, node.approximateDistanceFromStart);
    for (std::size_t j = 0; j < network.Observations().size(); ++j) {
        const DistanceObservation& o = network.Observations()[j];
        // Only the observation at wrong.index is shifted. Its uncertainty is kept, so the weights
        // of the adjustment do not change.
        changed.AddDistance(o.first, o.second, o.observed + (j == wrong.index ? error : 0.0),
                            o.uncertainty);
    }
    return changed;
}

// --- Textbook networks against the dense reference -------------------------

struct TextbookNetwork {
    std::string name;
    // A factory rather than a network, so each test instance builds its own.
    std::function<Network()> make;
    // The corners of a polygon whose area is compared.
    std::vector<NodeId> polygon;
};

// The approximate places of a braced quadrilateral, decimetres off.
const std::vector<Position> quadrilateral{{0.0, 0.0}, {40.3, 0.4}, {42.2, 30.1}, {-1.6, 29.5}};

// Four points and all six distances between them: one redundant; readings
// off by millimetres.
Network BracedQuadrilateral()
{
    // Each entry is {first node, second node, observed length, {independent, shared uncertainty}}.
    // The shared part is zero here, so only independent errors take part.
    return NetworkOf(quadrilateral, {{0, 1, 40.006, {0.010, 0.0}},
                                     {1, 2, 30.555, {0.012, 0.0}},
                                     {2, 3, 43.523, {0.010, 0.0}},
                                     {3, 0, 29.252, {0.015, 0.0}},
                                     {0, 2, 51.899, {0.010, 0.0}},
                                     {1, 3, 50.752, {0.010, 0.0}}});
}

// The same with the tape's shared length error and repeats of two sides.
Network BracedQuadrilateralWithSharedError()
{
    // TapeUncertainty depends on the length. Sides 0–1 and 2–3 are read twice, 18 mm and 11 mm
    // apart, so the two repeats pull against each other.
    return NetworkOf(quadrilateral, {{0, 1, 40.006, TapeUncertainty(40.006)},
                                     {1, 2, 30.555, TapeUncertainty(30.555)},
                                     {2, 3, 43.523, TapeUncertainty(43.523)},
                                     {3, 0, 29.252, TapeUncertainty(29.252)},
                                     {0, 2, 51.899, TapeUncertainty(51.899)},
                                     {1, 3, 50.752, TapeUncertainty(50.752)},
                                     {0, 1, 39.988, TapeUncertainty(39.988)},
                                     {2, 3, 43.534, TapeUncertainty(43.534)}});
}

// A centre point tied to four corners, the four sides and one diagonal:
// three redundant, with the shared error.
Network CentrePoint()
{
    return NetworkOf({{0.0, 0.0}, {60.0, 0.0}, {62.0, 45.0}, {-3.0, 41.0}, {30.0, 22.0}},
                     {{0, 1, 60.008, TapeUncertainty(60.008)},
                      {1, 2, 45.032, TapeUncertainty(45.032)},
                      {2, 3, 65.128, TapeUncertainty(65.128)},
                      {3, 0, 41.124, TapeUncertainty(41.124)},
                      {0, 4, 37.196, TapeUncertainty(37.196)},
                      {1, 4, 37.212, TapeUncertainty(37.212)},
                      {2, 4, 39.399, TapeUncertainty(39.399)},
                      {3, 4, 38.090, TapeUncertainty(38.090)},
                      {0, 2, 76.596, TapeUncertainty(76.596)}});
}

// The garden with both diagonals and a repeat of the right side, read with
// errors of a few centimetres: marks on two sides.
Network GardenWithMarks()
{
    // Seven readings plus three more lengths make ten observations, one error from the list for
    // each.
    return MakeFourSidedPlot(
               Garden(),
               SevenReadingsAnd(
                   {PlotLength::Diagonal, PlotLength::OtherDiagonal, PlotLength::Right}),
               {0.012, -0.021, 0.008, 0.015, -0.004, 0.006, -0.011, 0.019, -0.016, 0.009})
        .network;
}

// Thirty corners with eighty lengths: more unknowns than are factorized
// dense, so the redundancy numbers come from the sparse factor.
Network RingOfThirtyCorners()
{
    return MakeRingPlot(30, 80, 7).network;
}

// Every polygon uses nodes 0 to 3. The tests below also take polygon[1]–polygon[3] as the diagonal
// and the angle at polygon[0] between polygon[1] and polygon[3].
const TextbookNetwork textbookNetworks[] = {
    {"braced_quadrilateral", BracedQuadrilateral, {{0}, {1}, {2}, {3}}},
    {"braced_quadrilateral_with_shared_error_and_repeats", BracedQuadrilateralWithSharedError,
     {{0}, {1}, {2}, {3}}},
    {"centre_point", CentrePoint, {{0}, {1}, {2}, {3}}},
    {"garden_with_marks_both_diagonals_and_a_repeat", GardenWithMarks, {{0}, {1}, {2}, {3}}},
};

void PrintTo(const TextbookNetwork& network, std::ostream* out)
{
    *out << network.name;
}

class AgainstDenseReference : public testing::TestWithParam<TextbookNetwork> {};

TEST_P(AgainstDenseReference, AgreesWithTheWrittenOutAdjustment)
{
    const Network network = GetParam().make();
    const DenseReference reference = AdjustDensely(network);
    // Without a converged reference there is nothing to compare against.
    ASSERT_TRUE(reference.converged);
    const AdjustmentOutcome outcome = AdjustNetwork(network);
    // AdjustedOrFail throws on a failed outcome, which gtest reports as a failure of this test.
    const AdjustedNetwork& adjusted = AdjustedOrFail(outcome);

    ASSERT_EQ(adjusted.Redundancy(), reference.redundancy);
    // The variance factor below divides by the redundancy, so a zero here would make it
    // meaningless.
    ASSERT_GT(adjusted.Redundancy(), 0);
    ASSERT_TRUE(adjusted.Global().has_value());
    // The variance factor is the quadratic form over the redundancy. Both are compared as square
    // roots within 0.1 %.
    const double referenceVarianceFactor = reference.QuadraticForm() / reference.redundancy;
    EXPECT_NEAR(std::sqrt(adjusted.Global()->VarianceFactor()), std::sqrt(referenceVarianceFactor),
                1e-3 * std::sqrt(referenceVarianceFactor));

    const Eigen::VectorXd redundancies = reference.Redundancies();
    const Eigen::VectorXd w = reference.WTests();
    const Eigen::VectorXd errors = reference.EstimatedErrors();
    const Eigen::VectorXd testWeights = reference.TestCovariance().diagonal();
    const std::vector<AdjustedObservation>& observations = adjusted.Observations();
    for (std::size_t i = 0; i < observations.size(); ++i) {
        SCOPED_TRACE("observation " + std::to_string(i));
        const auto k = static_cast<Eigen::Index>(i);
        const DistanceObservation& o = network.Observations()[i];
        // The adjusted length must equal the distance between the reference's adjusted places of
        // the two nodes, within 10 µm.
        EXPECT_NEAR(observations[i].adjusted,
                    Distance(reference.places[o.first.index], reference.places[o.second.index]),
                    1e-5);
        EXPECT_NEAR(observations[i].residual, reference.residuals[k], 1e-5);
        EXPECT_NEAR(observations[i].reliability.redundancy, redundancies[k], 1e-3);
        ASSERT_TRUE(observations[i].test.has_value());
        const ObservationTest& test = *observations[i].test;
        EXPECT_NEAR(test.w, w[k], 1e-3 * std::max(1.0, std::abs(w[k])));
        EXPECT_NEAR(test.estimatedError, errors[k], 1e-3 * std::abs(errors[k]) + 1e-6);
        // The deviation of the estimated error is one over the square root of the test weight, the
        // diagonal of the reference test covariance.
        EXPECT_NEAR(test.estimatedErrorDeviation, 1.0 / std::sqrt(testWeights[k]),
                    1e-3 / std::sqrt(testWeights[k]));
        // The minimal detectable bias is the fixed factor 4.13 times that deviation, with the same
        // 0.1 % relative tolerance.
        EXPECT_NEAR(test.minimalDetectableBias, 4.13 / std::sqrt(testWeights[k]),
                    4.13e-3 / std::sqrt(testWeights[k]));
    }

    // Figures of the adjusted places, each against the dense covariance.
    const std::vector<NodeId> polygon = GetParam().polygon;
    const Estimate area = adjusted.Area(polygon);
    EXPECT_NEAR(area.value, AreaOf(reference.places, polygon), 1e-4);
    // UncertaintyOf propagates the dense covariance of the places through the given function, so
    // any figure of the places can be checked this way.
    const double areaUncertainty = reference.UncertaintyOf(
        [&](const std::vector<Position>& places) { return AreaOf(places, polygon); });
    EXPECT_NEAR(area.standardUncertainty, areaUncertainty, 1e-3 * areaUncertainty);
    const Estimate diagonal = adjusted.Distance(polygon[1], polygon[3]);
    const double diagonalUncertainty =
        reference.UncertaintyOf([&](const std::vector<Position>& places) {
            return Distance(places[polygon[1].index], places[polygon[3].index]);
        });
    EXPECT_NEAR(diagonal.standardUncertainty, diagonalUncertainty, 1e-3 * diagonalUncertainty);
    // The reference angle comes from acos of the normalised dot product, so the adjusted angle's
    // uncertainty is checked in radians.
    const Estimate angle = adjusted.Angle(polygon[0], polygon[1], polygon[3]);
    const double angleUncertainty =
        reference.UncertaintyOf([&](const std::vector<Position>& places) {
            const Position v = places[polygon[0].index];
            const Position a = places[polygon[1].index];
            const Position b = places[polygon[3].index];
            return std::acos(((a.x - v.x) * (b.x - v.x) + (a.y - v.y) * (b.y - v.y)) /
                             (Distance(v, a) * Distance(v, b)));
        });
    EXPECT_NEAR(angle.standardUncertainty, angleUncertainty, 1e-3 * angleUncertainty);

    // The correlations of the w-tests, one column at a time.
    const Eigen::MatrixXd m = reference.TestCovariance();
    // Correlation is m(a,b)/√(m(a,a)·m(b,b)). On the diagonal, j equal to i, it must come out as
    // 1.
    for (std::size_t i = 0; i < observations.size(); ++i) {
        const std::vector<double> correlations = adjusted.WTestCorrelations(ObservationId{i});
        for (std::size_t j = 0; j < observations.size(); ++j) {
            const auto a = static_cast<Eigen::Index>(i);
            const auto b = static_cast<Eigen::Index>(j);
            EXPECT_NEAR(correlations[j], m(a, b) / std::sqrt(m(a, a) * m(b, b)), 1e-3)
                << "between " << i << " and " << j;
        }
    }

    // What each observation's minimal detectable bias would do to the area,
    // to first order: the reference adjusted again with that observation 1 mm
    // longer, scaled to the bias.
    const std::vector<std::optional<double>> effects =
        adjusted.EffectsOfDetectableBiases(PolygonArea(adjusted.Positions(), polygon));
    // A 1 mm probe. If the area grows by 0.02 m² for 1 mm and the bias is 0.05 m, the expected
    // effect is 0.02/0.001·0.05 = 1.0 m², allowed off by 1 % plus 1e-4 m².
    const double probe = 1e-3;
    for (std::size_t i = 0; i < observations.size(); ++i) {
        // The dense reference is adjusted once more for each observation, with only that
        // observation lengthened.
        const DenseReference shifted = AdjustDensely(WithError(network, ObservationId{i}, probe));
        ASSERT_TRUE(effects[i].has_value());
        const double change = (AreaOf(shifted.places, polygon) - AreaOf(reference.places, polygon)) /
                              probe * observations[i].test->minimalDetectableBias;
        EXPECT_NEAR(*effects[i], change, 0.01 * std::abs(change) + 1e-4) << "observation " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(TextbookNetworks, AgainstDenseReference,
                         testing::ValuesIn(textbookNetworks),
                         [](const testing::TestParamInfo<TextbookNetwork>& row) {
                             // The row's name becomes the test name, so a failure names the
                             // network.
                             return row.param.name;
                         });

// The figures of each observation where the normal equations are too large
// to factorize dense: the redundancy numbers then come from the entries of
// the inverse on the sparse factor's pattern.
TEST(AgainstDenseReference, SparseFactorGivesTheWrittenOutTests)
{
    // Only per-observation figures are checked here; this ring has no polygon figures to compare.
    const Network network = RingOfThirtyCorners();
    const DenseReference reference = AdjustDensely(network);
    ASSERT_TRUE(reference.converged);
    const AdjustmentOutcome outcome = AdjustNetwork(network);
    const AdjustedNetwork& adjusted = AdjustedOrFail(outcome);
    ASSERT_EQ(adjusted.Redundancy(), reference.redundancy);

    const Eigen::VectorXd redundancies = reference.Redundancies();
    const Eigen::VectorXd w = reference.WTests();
    const Eigen::VectorXd testWeights = reference.TestCovariance().diagonal();
    const std::vector<AdjustedObservation>& observations = adjusted.Observations();
    for (std::size_t i = 0; i < observations.size(); ++i) {
        SCOPED_TRACE("observation " + std::to_string(i));
        const auto k = static_cast<Eigen::Index>(i);
        EXPECT_NEAR(observations[i].reliability.redundancy, redundancies[k], 1e-6);
        // The test weight itself is compared here, relative to its own size, since it comes from
        // the sparse inverse.
        EXPECT_NEAR(observations[i].reliability.testWeight, testWeights[k], 1e-6 * testWeights[k]);
        ASSERT_TRUE(observations[i].test.has_value());
        EXPECT_NEAR(observations[i].test->w, w[k], 1e-3 * std::max(1.0, std::abs(w[k])));
    }
}

// A network started at other places: each point there, each mark at its
// place's distance along its line, the observations as they were.
TEST(StartingAt, PutsPointsAndMarksAtThePlaces)
{
    // The network is adjusted first so that its adjusted places serve as the new start.
    const Network network = GardenWithMarks();
    const AdjustmentOutcome outcome = AdjustNetwork(network);
    const std::vector<Position>& places = AdjustedOrFail(outcome).Positions();
    const Network moved = network.StartingAt(places);

    ASSERT_EQ(moved.Nodes().size(), network.Nodes().size());
    int marks = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE("node " + std::to_string(i));
        const Node& node = moved.Nodes()[i];
        ASSERT_EQ(node.kind, network.Nodes()[i].kind);
        if (node.kind == NodeKind::Point) {
            // Points are compared exactly: StartingAt must copy each place unchanged.
            EXPECT_EQ(node.approximatePosition.x, places[i].x);
            EXPECT_EQ(node.approximatePosition.y, places[i].y);
            continue;
        }
        // At least one mark must be seen (checked below), or the mark branch would go untested.
        ++marks;
        EXPECT_EQ(node.from, network.Nodes()[i].from);
        EXPECT_EQ(node.towards, network.Nodes()[i].towards);
        // A mark's distance along its line must equal the straight distance from its start point
        // to its new place.
        EXPECT_NEAR(node.approximateDistanceFromStart, Distance(places[node.from.index], places[i]),
                    1e-12);
    }
    EXPECT_GT(marks, 0);
    ASSERT_EQ(moved.Observations().size(), network.Observations().size());
    for (std::size_t i = 0; i < network.Observations().size(); ++i)
        EXPECT_EQ(moved.Observations()[i].observed, network.Observations()[i].observed);
    // One place too few must be rejected, not silently ignored.
    EXPECT_THROW(network.StartingAt({places.begin(), places.end() - 1}), std::invalid_argument);
}

} // namespace
} // namespace adjustment
