#include "accuracy/accuracy_report.h"
#include "accuracy/check_diagonal.h"

#include "accuracy_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

namespace accuracy {
namespace {

using geometry::Reading;

// With both diagonals the tests have two degrees of freedom, and a w-test's
// correlation with another is the cosine between two directions in that
// plane. The corner triangle's three lengths share one direction, and so do
// right, top and the diagonal to the top-right corner; left, bottom and the
// other diagonal lie near one another. On most plots that third direction
// lies within 18° of the second (|ρ| above 0,95: 0,958 between left and
// right on the garden of 28,45 / 22,35 / 19,70 / 24,15), and the sides form
// one group. On this one they lie apart (|ρ| at most 0,943 across groups),
// so three groups come out.
const geometry::Measurements threeGroups = Plot(15, 12, 14, 19, 5, 4, 6);
// The garden, where the sides' groups merge.
const geometry::Measurements garden = Plot(28.45, 22.35, 19.70, 24.15, 5, 4, 6.30);

// A slip of one whole metre in one length of a plot taped with both
// diagonals, every other length exact.
struct Slip {
    std::string name;
    TapedLength misread;
    double change; // true value minus reading
};

void PrintTo(const Slip& slip, std::ostream* os)
{
    *os << slip.name;
}

// The lengths a slip in `length` cannot be told from, on an ordinary plot
// with both diagonals: the corner triangle shapes only the angle; the right
// and top sides and the diagonal to the top-right corner only that corner;
// left, bottom and the other diagonal only the lower triangle.
std::set<std::string> ExpectedGroup(TapedLength length)
{
    const std::set<std::string> triangle{"partLeft", "partBottom", "crossPiece"};
    const std::set<std::string> upper{"right", "top", "otherDiagonal"};
    const std::set<std::string> lower{"left", "bottom", "diagonal"};
    for (const auto& group : {triangle, upper, lower})
        if (group.contains(std::string(KeyOf(length))))
            return group;
    return {};
}

// The plot the seven readings describe, its diagonals as they follow from
// them, with one length read wrong; `repeatMisread` adds a correct second
// reading of that length.
AccuracyRequest WithSlip(const geometry::Measurements& plot, const Slip& slip, bool repeatMisread)
{
    AccuracyRequest request{plot, unknownTape, {}, {}, {}, {}};
    request.checkTopLeftToBottomRight =
        std::get<double>(PredictDiagonal(plot, CheckDiagonal::TopLeftToBottomRight));
    request.checkBottomLeftToTopRight =
        std::get<double>(PredictDiagonal(plot, CheckDiagonal::BottomLeftToTopRight));
    double trueValue = 0.0;
    if (const auto* reading = std::get_if<Reading>(&slip.misread)) {
        trueValue = geometry::LengthOf(plot, *reading);
        request.readings = geometry::WithLength(plot, *reading, trueValue - slip.change);
    } else {
        std::optional<double>& check = std::get<CheckDiagonal>(slip.misread) ==
                                               CheckDiagonal::TopLeftToBottomRight
                                           ? request.checkTopLeftToBottomRight
                                           : request.checkBottomLeftToTopRight;
        trueValue = *check;
        *check -= slip.change;
    }
    if (repeatMisread)
        request.repeats.push_back({slip.misread, trueValue});
    return request;
}

std::set<std::string> NamesOf(const std::vector<SuspectReading>& group)
{
    std::set<std::string> names;
    for (const SuspectReading& member : group)
        names.insert(std::string(KeyOf(member.taped.length)));
    return names;
}

// The first round of the finder on a plot with this slip.
FinderRound FirstRound(const AccuracyRequest& request)
{
    const AccuracyReport report = AssessAccuracy(request);
    EXPECT_TRUE(report.misreadings.has_value());
    if (!report.misreadings || report.misreadings->rounds.empty()) {
        ADD_FAILURE() << "no round";
        return {};
    }
    return report.misreadings->rounds.front();
}

// The misread length is named among the first, as the slip it is, and never
// alone: without a repeat, two other lengths explain the measurements as
// well. Only a length that explains them by a slip just as near may stand
// before it: with partial lengths of 5 and 4 m, the left one read 4 m
// makes a triangle 4 / 4 / 6, and the bottom one read 1 m short (4 / 5 / 6)
// gives the same angle as the true 5 / 4 / 6.
void ExpectNamedFirstInItsGroup(const FinderRound& first, const Slip& slip)
{
    ASSERT_EQ(first.verdict, FinderVerdict::Suspect);
    EXPECT_GE(first.group.size(), 3u);
    const auto named = std::find_if(first.group.begin(), first.group.end(),
                                    [&](const SuspectReading& m) { return m.taped.length == slip.misread; });
    ASSERT_NE(named, first.group.end());
    ASSERT_TRUE(named->slip.has_value());
    EXPECT_EQ(named->slip->kind, MisreadingKind::WholeMetre);
    EXPECT_DOUBLE_EQ(named->slip->change, slip.change);
    EXPECT_NEAR(named->estimatedError, slip.change, 2.0 * named->estimatedErrorUncertainty);
    for (auto before = first.group.begin(); before != named; ++before) {
        ASSERT_TRUE(before->slip.has_value());
        EXPECT_LE(before->slip->distanceInDeviations, named->slip->distanceInDeviations + 1e-6);
    }
}

class OneSlip : public testing::TestWithParam<Slip> {};

TEST_P(OneSlip, NamesOneOfThreeGroupsWithTheSlipFirst)
{
    const FinderRound first = FirstRound(WithSlip(threeGroups, GetParam(), false));
    ExpectNamedFirstInItsGroup(first, GetParam());
    EXPECT_EQ(NamesOf(first.group), ExpectedGroup(GetParam().misread));
}

TEST_P(OneSlip, NamesTheSlipFirstWhereTheSidesFormOneGroup)
{
    const FinderRound first = FirstRound(WithSlip(garden, GetParam(), false));
    ExpectNamedFirstInItsGroup(first, GetParam());
}

// With a correct second reading of the misread length, that length stands
// alone: its two readings disagree, and nothing else need be wrong.
TEST_P(OneSlip, StandsAloneWhereTheMisreadLengthWasTapedTwice)
{
    const Slip& slip = GetParam();
    const AccuracyReport report = AssessAccuracy(WithSlip(threeGroups, slip, true));
    ASSERT_TRUE(report.misreadings.has_value());
    ASSERT_FALSE(report.misreadings->rounds.empty());
    const FinderRound& first = report.misreadings->rounds.front();
    ASSERT_EQ(first.verdict, FinderVerdict::Suspect);
    for (const SuspectReading& member : first.group)
        EXPECT_EQ(member.taped.length, slip.misread);
    EXPECT_EQ(first.group.front().taped.taping, 1);
    ASSERT_TRUE(first.group.front().slip.has_value());
    EXPECT_DOUBLE_EQ(first.group.front().slip->change, slip.change);
    ASSERT_EQ(report.misreadings->rounds.size(), 2u);
    EXPECT_EQ(report.misreadings->rounds[1].verdict, FinderVerdict::Consistent);
}

INSTANTIATE_TEST_SUITE_P(
    BothDiagonals, OneSlip,
    testing::Values(Slip{"left_read_short", Reading::Left, 1.0},
                    Slip{"right_read_short", Reading::Right, 1.0},
                    Slip{"top_read_long", Reading::Top, -1.0},
                    Slip{"bottom_read_long", Reading::Bottom, -1.0},
                    Slip{"part_left_read_short", Reading::PartLeft, 1.0},
                    Slip{"part_bottom_read_long", Reading::PartBottom, -1.0},
                    Slip{"cross_piece_read_short", Reading::CrossPiece, 1.0},
                    Slip{"diagonal_read_long", CheckDiagonal::TopLeftToBottomRight, -1.0},
                    Slip{"other_diagonal_read_short", CheckDiagonal::BottomLeftToTopRight, 1.0}),
    [](const testing::TestParamInfo<Slip>& row) { return row.param.name; });

// Lengths that fit name nobody.
TEST(FindMisreadings, NamesNobodyWhereTheLengthsFit)
{
    const AccuracyReport report =
        AssessAccuracy(WithSlip(threeGroups, {"none", Reading::Left, 0.0}, false));
    ASSERT_TRUE(report.misreadings.has_value());
    ASSERT_EQ(report.misreadings->rounds.size(), 1u);
    EXPECT_EQ(report.misreadings->rounds[0].verdict, FinderVerdict::Consistent);
    EXPECT_FALSE(report.misreadings->MoreThanOneWrong());
}

} // namespace
} // namespace accuracy
