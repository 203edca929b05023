#include "adjustment/design.h"

#include "support/sample_networks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace adjustment {
namespace {

// A rectangle with two marks on its bottom side, read so that rows repeat
// an unknown: a mark to its line's start (that point twice), two marks on
// the same line (both ends twice), marks to the other corners.
Network RectangleWithTwoMarksOnOneSide()
{
    Network network;
    const NodeId a = network.AddPoint({0.0, 0.0});
    const NodeId b = network.AddPoint({10.0, 0.0});
    const NodeId c = network.AddPoint({10.0, 8.0});
    const NodeId d = network.AddPoint({0.0, 8.0});
    const NodeId near = network.AddMark(a, b, 4.0);
    const NodeId far = network.AddMark(a, b, 7.0);
    const ObservationUncertainty tape{0.01, 0.0};
    network.AddDistance(a, b, 10.0, tape);
    network.AddDistance(b, c, 8.0, tape);
    network.AddDistance(c, d, 10.0, tape);
    network.AddDistance(d, a, 8.0, tape);
    network.AddDistance(a, c, std::hypot(10.0, 8.0), tape);
    network.AddDistance(near, d, std::hypot(4.0, 8.0), tape);
    network.AddDistance(near, a, 4.0, tape);
    network.AddDistance(near, far, 3.0, tape);
    network.AddDistance(c, far, std::hypot(3.0, 8.0), tape);
    return network;
}

struct DesignCase {
    std::string name;
    std::function<Network()> make;
};

void PrintTo(const DesignCase& row, std::ostream* out)
{
    *out << row.name;
}

const DesignCase designCases[] = {
    {"rectangle_with_two_marks_on_one_side", RectangleWithTwoMarksOnOneSide},
    {"ring_of_thirty_corners", [] { return MakeRingPlot(30, 80, 7).network; }},
};

class MovedDesign : public testing::TestWithParam<DesignCase> {};

// The state moved by a few centimetres in every unknown.
NetworkState Moved(const Network& network)
{
    NetworkState state(network);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> shift(-0.05, 0.05);
    Eigen::VectorXd correction(static_cast<Eigen::Index>(state.UnknownCount()));
    for (Eigen::Index i = 0; i < correction.size(); ++i)
        correction[i] = shift(random);
    state.Apply(correction);
    return state;
}

double DistanceAt(const NetworkState& state, const DistanceObservation& observation)
{
    const Position first = state.PositionOf(observation.first);
    const Position second = state.PositionOf(observation.second);
    return std::hypot(second.x - first.x, second.y - first.y);
}

TEST_P(MovedDesign, IsTheFreshDesignAtTheNewPlaces)
{
    const Network network = GetParam().make();
    const NetworkState start(network);
    const NetworkState moved = Moved(network);
    std::optional<Design> design = DesignAt(network, start);
    ASSERT_TRUE(design.has_value());
    ASSERT_TRUE(MoveDesignTo(*design, network, moved));
    const std::optional<Design> fresh = DesignAt(network, moved);
    ASSERT_TRUE(fresh.has_value());

    ASSERT_EQ(design->matrix.nonZeros(), fresh->matrix.nonZeros());
    for (Eigen::Index row = 0; row < fresh->matrix.rows(); ++row) {
        DesignMatrix::InnerIterator written(design->matrix, row);
        for (DesignMatrix::InnerIterator it(fresh->matrix, row); it; ++it, ++written) {
            ASSERT_TRUE(written) << "row " << row;
            EXPECT_EQ(written.col(), it.col()) << "row " << row;
            EXPECT_EQ(written.value(), it.value()) << "row " << row << ", unknown " << it.col();
        }
        EXPECT_FALSE(written) << "row " << row;
    }
    EXPECT_EQ(design->computed, fresh->computed);
}

// Each coefficient against the central difference of the distances, with
// the places moved by each unknown in turn; each distance against the
// places.
TEST_P(MovedDesign, HoldsTheDerivativesOfTheDistances)
{
    const Network network = GetParam().make();
    const NetworkState moved = Moved(network);
    std::optional<Design> design = DesignAt(network, NetworkState(network));
    ASSERT_TRUE(design.has_value());
    ASSERT_TRUE(MoveDesignTo(*design, network, moved));
    const Eigen::MatrixXd coefficients = Eigen::MatrixXd(design->matrix);
    const double step = 1e-6;
    const auto unknowns = static_cast<Eigen::Index>(moved.UnknownCount());
    for (Eigen::Index unknown = 0; unknown < unknowns; ++unknown) {
        NetworkState ahead = moved;
        NetworkState behind = moved;
        ahead.Apply(Eigen::VectorXd::Unit(unknowns, unknown) * step);
        behind.Apply(Eigen::VectorXd::Unit(unknowns, unknown) * -step);
        for (std::size_t row = 0; row < network.Observations().size(); ++row) {
            const DistanceObservation& observation = network.Observations()[row];
            const double difference =
                (DistanceAt(ahead, observation) - DistanceAt(behind, observation)) / (2 * step);
            EXPECT_NEAR(coefficients(static_cast<Eigen::Index>(row), unknown), difference, 1e-7)
                << "row " << row << ", unknown " << unknown;
        }
    }
    for (std::size_t row = 0; row < network.Observations().size(); ++row)
        EXPECT_NEAR(design->computed[static_cast<Eigen::Index>(row)],
                    DistanceAt(moved, network.Observations()[row]), 1e-12)
            << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(Networks, MovedDesign, testing::ValuesIn(designCases),
                         [](const testing::TestParamInfo<DesignCase>& row) {
                             return row.param.name;
                         });

// Where a reading's two ends come to lie on each other, its distance has no
// direction: the design moved there fails as a fresh one is empty.
TEST(MovedDesign, FailsWhereAReadingsEndsCoincide)
{
    const Network network = RectangleWithTwoMarksOnOneSide();
    const NetworkState start(network);
    NetworkState moved(network);
    // Corner d (0, 8) onto corner c (10, 8), which a reading joins: d's
    // unknowns are those that move it along x.
    const NodeId d{3};
    Eigen::VectorXd correction =
        Eigen::VectorXd::Zero(static_cast<Eigen::Index>(moved.UnknownCount()));
    moved.ForEachUnknown(d, {10.0, 0.0}, [&](std::size_t unknown, double coefficient) {
        correction[static_cast<Eigen::Index>(unknown)] += coefficient;
    });
    moved.Apply(correction);
    ASSERT_EQ(moved.PositionOf(d).x, 10.0);
    ASSERT_EQ(moved.PositionOf(d).y, 8.0);

    EXPECT_FALSE(DesignAt(network, moved).has_value());
    std::optional<Design> design = DesignAt(network, start);
    ASSERT_TRUE(design.has_value());
    EXPECT_FALSE(MoveDesignTo(*design, network, moved));
}

} // namespace
} // namespace adjustment
