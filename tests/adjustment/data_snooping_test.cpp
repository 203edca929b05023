#include "adjustment/data_snooping.h"

#include "dense_reference.h"
#include "support/sample_networks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace adjustment {
namespace {

const std::vector<PlotLength> bothDiagonals =
    SevenReadingsAnd({PlotLength::Diagonal, PlotLength::OtherDiagonal});

// Millimetre errors that pass every test, one per reading of `bothDiagonals`.
const std::vector<double> honestErrors{0.004, -0.006, 0.002, 0.005, -0.001,
                                       0.002, -0.003, 0.006, -0.004};

std::set<std::size_t> Members(const Suspect& suspect)
{
    std::set<std::size_t> members;
    for (const GroupMember& member : suspect.group)
        members.insert(member.observation.index);
    return members;
}

TEST(DataSnooping, HonestReadingsNeedOneRoundAndNameNobody)
{
    const Snooping snooping =
        SnoopForBlunders(MakeFourSidedPlot(Garden(), bothDiagonals, honestErrors).network);
    ASSERT_EQ(snooping.rounds.size(), 1u);
    const auto* adjusted = std::get_if<AdjustedNetwork>(&snooping.rounds[0].outcome);
    ASSERT_NE(adjusted, nullptr);
    EXPECT_TRUE(adjusted->Global()->Passes());
    EXPECT_FALSE(snooping.rounds[0].suspect.has_value());
}

// The length read four times of the worked example: the global test fails
// (T = 10 against 7,815), but no |w| reaches 3,29 (the largest is 2,31).
TEST(DataSnooping, NamesNobodyWhenNoWTestRejects)
{
    Network network;
    const NodeId a = network.AddPoint({0.0, 0.0});
    const NodeId b = network.AddPoint({9.7, 0.2});
    for (double reading : {10.02, 10.00, 9.99, 10.03})
        network.AddDistance(a, b, reading, {0.01, 0.004});
    const Snooping snooping = SnoopForBlunders(network);
    ASSERT_EQ(snooping.rounds.size(), 1u);
    EXPECT_FALSE(std::get<AdjustedNetwork>(snooping.rounds[0].outcome).Global()->Passes());
    EXPECT_FALSE(snooping.rounds[0].suspect.has_value());
}

struct Slip {
    std::string name;
    std::size_t misread; // the observation, in the order of `bothDiagonals`
    double error;        // metres, reading minus true value
};

void PrintTo(const Slip& slip, std::ostream* out)
{
    *out << slip.name;
}

class OneMetreSlip : public testing::TestWithParam<Slip> {};

// With both diagonals and no repeats, a slip cannot be pinned on one
// reading: whichever is misread, its group is named, the misread one among
// them. The corner triangle's three readings are one group, apart from the
// six long lengths (on the garden those six form one group: the small
// triangle hardly tells the left and bottom sides from the others).
TEST_P(OneMetreSlip, LandsInItsGroupOfInseparableReadings)
{
    std::vector<double> errors = honestErrors;
    errors[GetParam().misread] += GetParam().error;
    const Network network = MakeFourSidedPlot(Garden(), bothDiagonals, errors).network;
    const Snooping snooping = SnoopForBlunders(network);

    ASSERT_FALSE(snooping.rounds.empty());
    ASSERT_TRUE(snooping.rounds[0].suspect.has_value());
    const Suspect& suspect = *snooping.rounds[0].suspect;
    const std::set<std::size_t> members = Members(suspect);
    EXPECT_TRUE(members.count(GetParam().misread));
    // Partial lengths 4 and 5 and the cross piece 6.
    const bool inCornerTriangle = GetParam().misread >= 4 && GetParam().misread <= 6;
    for (std::size_t member : members)
        EXPECT_EQ(member >= 4 && member <= 6, inCornerTriangle) << "member " << member;

    // The group is every observation whose w-test correlates with the
    // suspect's by 0,95 or more, in the dense reference too.
    const DenseReference reference = AdjustDensely(network);
    const Eigen::MatrixXd m = reference.TestCovariance();
    const auto s = static_cast<Eigen::Index>(suspect.observation.index);
    std::set<std::size_t> correlated;
    for (Eigen::Index j = 0; j < m.rows(); ++j)
        if (std::abs(m(s, j)) / std::sqrt(m(s, s) * m(j, j)) >= 0.95)
            correlated.insert(static_cast<std::size_t>(j));
    EXPECT_EQ(members, correlated);

    // Every member carries its estimated error and its deviation; the
    // misread one's is the slip.
    for (const GroupMember& member : suspect.group) {
        EXPECT_GT(member.test.estimatedErrorDeviation, 0.0);
        if (member.observation.index == GetParam().misread) {
            EXPECT_NEAR(member.test.estimatedError, GetParam().error,
                        3.0 * member.test.estimatedErrorDeviation);
        }
    }
    EXPECT_EQ(suspect.group.front().observation, suspect.observation);
}

INSTANTIATE_TEST_SUITE_P(
    Garden, OneMetreSlip,
    testing::Values(Slip{"left_1m_long", 0, 1.0}, Slip{"right_1m_short", 1, -1.0},
                    Slip{"top_1m_long", 2, 1.0}, Slip{"bottom_1m_short", 3, -1.0},
                    Slip{"part_left_1m_long", 4, 1.0}, Slip{"part_bottom_1m_long", 5, 1.0},
                    Slip{"cross_piece_1m_short", 6, -1.0}, Slip{"diagonal_1m_long", 7, 1.0},
                    Slip{"other_diagonal_1m_short", 8, -1.0}),
    [](const testing::TestParamInfo<Slip>& row) { return row.param.name; });

// A repeat of the right side sets it apart: the misread reading is named
// first, and once it is left out the rest fit.
TEST(DataSnooping, RepeatLetsTheMisreadReadingStandOut)
{
    std::vector<double> errors = honestErrors;
    errors[1] -= 1.0;
    errors.push_back(0.003);
    const Network network =
        MakeFourSidedPlot(Garden(), SevenReadingsAnd({PlotLength::Diagonal,
                                                      PlotLength::OtherDiagonal,
                                                      PlotLength::Right}),
                          errors)
            .network;
    const Snooping snooping = SnoopForBlunders(network);
    ASSERT_EQ(snooping.rounds.size(), 2u);
    ASSERT_TRUE(snooping.rounds[0].suspect.has_value());
    EXPECT_EQ(snooping.rounds[0].suspect->observation, ObservationId{1});
    EXPECT_NEAR(snooping.rounds[0].suspect->group.front().test.estimatedError, -1.0, 0.1);
    EXPECT_EQ(snooping.rounds[1].leftOut, std::vector<ObservationId>{ObservationId{1}});
    EXPECT_TRUE(std::get<AdjustedNetwork>(snooping.rounds[1].outcome).Global()->Passes());
    EXPECT_FALSE(snooping.rounds[1].suspect.has_value());
}

// Two slips far apart on a plot of 30 corners: one per round, each named by
// its number in the whole network.
TEST(DataSnooping, SecondRoundFindsTheSecondSlip)
{
    const RingPlot ring = MakeRingPlot(30, 80, 7);
    Network network;
    for (const Node& node : ring.network.Nodes())
        network.AddPoint(node.approximatePosition);
    for (std::size_t i = 0; i < ring.network.Observations().size(); ++i) {
        const DistanceObservation& o = ring.network.Observations()[i];
        const double slip = i == 3 ? 1.0 : i == 40 ? -0.5 : 0.0;
        network.AddDistance(o.first, o.second, o.observed + slip, o.uncertainty);
    }
    const Snooping snooping = SnoopForBlunders(network);
    ASSERT_EQ(snooping.rounds.size(), 2u);
    ASSERT_TRUE(snooping.rounds[0].suspect.has_value());
    ASSERT_TRUE(snooping.rounds[1].suspect.has_value());
    EXPECT_TRUE(Members(*snooping.rounds[0].suspect).count(3));
    EXPECT_TRUE(Members(*snooping.rounds[1].suspect).count(40));
    EXPECT_EQ(snooping.rounds[1].leftOut, std::vector{snooping.rounds[0].suspect->observation});
}

} // namespace
} // namespace adjustment
