/*
 * Covers the ways AdjustNetwork declines to give figures. An impossible triangle yields
 * NotConverged, and networks whose lengths leave some movement free yield NotDetermined. Malformed
 * input throws std::invalid_argument, either while the network is built or when AdjustNetwork is
 * called. FailureOf reduces an outcome to its failure, if any, so each case is one comparison.
 */
#include "adjustment/adjust_network.h"

#include "support/sample_networks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace adjustment {
namespace {

std::optional<AdjustmentFailure> FailureOf(const Network& network)
{
    // An outcome with an adjusted network gives nullopt, so comparing it with an expected failure
    // fails the test.
    const AdjustmentOutcome outcome = AdjustNetwork(network);
    if (const auto* failure = std::get_if<AdjustmentFailure>(&outcome))
        return *failure;
    return std::nullopt;
}

// Sides of 1 m, 1 m and 10 m admit no triangle. The least-squares answer
// lies on a straight line, where the third point's movement across it
// changes no distance to first order: the iteration overshoots across the
// line round after round.
TEST(AdjustmentFailure, ImpossibleTriangleDoesNotConverge)
{
    const Network network = NetworkOf({{0.0, 0.0}, {10.0, 0.0}, {5.0, 0.5}},
                                      {{0, 1, 10.0, {0.01, 0.0}},
                                       {0, 2, 1.0, {0.01, 0.0}},
                                       {1, 2, 1.0, {0.01, 0.0}}});
    EXPECT_EQ(FailureOf(network), AdjustmentFailure::NotConverged);
}

struct UndeterminedCase {
    std::string name;
    std::function<Network()> make;
};

void PrintTo(const UndeterminedCase& undetermined, std::ostream* out)
{
    *out << undetermined.name;
}

class NotDetermined : public testing::TestWithParam<UndeterminedCase> {};

TEST_P(NotDetermined, SaysSoInsteadOfFigures)
{
    EXPECT_EQ(FailureOf(GetParam().make()), AdjustmentFailure::NotDetermined);
}

// One centimetre of independent error and no shared error.
constexpr ObservationUncertainty centimetre{0.01, 0.0};

Network FourSidesWithoutDiagonal()
{
    // Four lengths for four points, one short of 2n − 3 = 5, so the square can shear without any
    // length changing.
    return NetworkOf({{0.0, 0.0}, {20.0, 0.0}, {20.0, 20.0}, {0.0, 20.0}},
                     {{0, 1, 20.0, centimetre},
                      {1, 2, 20.0, centimetre},
                      {2, 3, 20.0, centimetre},
                      {3, 0, 20.0, centimetre}});
}

// Enough lengths in number (2n − 3 = 5 for four points), but two of them
// repeat one side and the fourth point hangs on one length.
Network RightCountInOnePart()
{
    return NetworkOf({{0.0, 0.0}, {20.0, 0.0}, {10.0, 15.0}, {30.0, 15.0}},
                     {{0, 1, 20.0, centimetre},
                      {1, 2, 18.03, centimetre},
                      {0, 2, 18.03, centimetre},
                      {0, 1, 20.01, centimetre},
                      {2, 3, 20.0, centimetre}});
}

Network NoObservations()
{
    // Two points and no lengths: nothing ties the second point to the first.
    return NetworkOf({{0.0, 0.0}, {20.0, 0.0}}, {});
}

// A distance between two points placed on top of each other has no
// direction to differentiate along.
Network CoincidingPlaces()
{
    // Points 1 and 2 start at the same place (20, 0), yet the length between them is read as 5 m.
    return NetworkOf({{0.0, 0.0}, {20.0, 0.0}, {20.0, 0.0}},
                     {{0, 1, 20.0, centimetre}, {0, 2, 20.0, centimetre}, {1, 2, 5.0, centimetre}});
}

INSTANTIATE_TEST_SUITE_P(
    Networks, NotDetermined,
    testing::Values(UndeterminedCase{"four_sides_without_diagonal", FourSidesWithoutDiagonal},
                    UndeterminedCase{"right_count_in_one_part", RightCountInOnePart},
                    UndeterminedCase{"no_observations", NoObservations},
                    UndeterminedCase{"coinciding_places", CoincidingPlaces}),
    [](const testing::TestParamInfo<UndeterminedCase>& row) { return row.param.name; });

struct BadInput {
    std::string name;
    std::function<void()> attempt;
};

void PrintTo(const BadInput& bad, std::ostream* out)
{
    *out << bad.name;
}

class RejectedInput : public testing::TestWithParam<BadInput> {};

TEST_P(RejectedInput, Throws)
{
    EXPECT_THROW(GetParam().attempt(), std::invalid_argument);
}

// Two points, 10 m apart.
Network TwoPoints()
{
    // The two points get ids 0 and 1, so ids such as 2 or 7 name no node.
    Network n;
    n.AddPoint({0.0, 0.0});
    n.AddPoint({10.0, 0.0});
    return n;
}

// Used to reach the checks for non-finite input.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Networks, RejectedInput,
    testing::Values(
        BadInput{"point_not_finite", [] { TwoPoints().AddPoint({nan, 1.0}); }},
        BadInput{"mark_on_unknown_point", [] { TwoPoints().AddMark({0}, {7}, 1.0); }},
        BadInput{"mark_between_one_point", [] { TwoPoints().AddMark({1}, {1}, 1.0); }},
        BadInput{"mark_on_a_mark",
                 [] {
                     Network n = TwoPoints();
                     const NodeId mark = n.AddMark({0}, {1}, 4.0);
                     // The mark returned above is passed as the towards node, so a mark would lie
                     // on a line ending in another mark.
                     n.AddMark({0}, mark, 1.0);
                 }},
        BadInput{"mark_distance_not_finite", [] { TwoPoints().AddMark({0}, {1}, nan); }},
        BadInput{"distance_to_unknown_node",
                 [] { TwoPoints().AddDistance({0}, {2}, 10.0, {0.01, 0.0}); }},
        BadInput{"distance_to_itself",
                 [] { TwoPoints().AddDistance({1}, {1}, 10.0, {0.01, 0.0}); }},
        BadInput{"no_independent_uncertainty",
                 [] { TwoPoints().AddDistance({0}, {1}, 10.0, {0.0, 0.01}); }},
        BadInput{"negative_uncertainty",
                 [] { TwoPoints().AddDistance({0}, {1}, 10.0, {-0.01, 0.0}); }},
        BadInput{"observed_not_finite",
                 [] { TwoPoints().AddDistance({0}, {1}, nan, {0.01, 0.0}); }},
        BadInput{"shared_not_finite",
                 [] { TwoPoints().AddDistance({0}, {1}, 10.0, {0.01, nan}); }},
        BadInput{"leave_out_unknown_observation", [] { TwoPoints().Without({0}); }},
        BadInput{"one_point_only",
                 [] {
                     Network single;
                     single.AddPoint({0.0, 0.0});
                     // Building a one-point network is accepted; the throw must come from
                     // AdjustNetwork itself.
                     AdjustNetwork(single);
                 }},
        BadInput{"first_two_points_coincide",
                 [] {
                     Network n;
                     const NodeId a = n.AddPoint({5.0, 5.0});
                     const NodeId b = n.AddPoint({5.0, 5.0});
                     // A distance between two points at the same place; AdjustNetwork must reject
                     // this rather than report NotDetermined as CoincidingPlaces does.
                     n.AddDistance(a, b, 3.0, {0.01, 0.0});
                     AdjustNetwork(n);
                 }}),
    [](const testing::TestParamInfo<BadInput>& row) { return row.param.name; });

} // namespace
} // namespace adjustment
