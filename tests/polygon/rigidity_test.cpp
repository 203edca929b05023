#include "polygon/rigidity.h"
#include "polygon/set_problem.h"
#include "random_plots.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace polygon {
namespace {

struct Verdict {
    std::string name;
    PolygonSet set;
    // Worked out by hand: 2n − 3 for the n points (marks included) less the
    // independent lengths.
    std::size_t missing;
};

void PrintTo(const Verdict& row, std::ostream* out)
{
    *out << row.name;
}

PolygonSet Corners(std::size_t count, std::vector<std::pair<PointId, PointId>> pairs,
                   std::size_t helpers = 0)
{
    PolygonSet set;
    for (std::size_t i = 0; i < count; ++i)
        set.corners.push_back(std::string(1, static_cast<char>('A' + i)));
    for (std::size_t i = 0; i < helpers; ++i)
        set.helperPoints.push_back(polygon_test::NumberedName("P", i + 1));
    double metres = 10.0;
    for (const auto& [a, b] : pairs)
        set.lengths.push_back({a, b, metres += 1.0});
    return set;
}

PolygonSet WithCornerTriangleAt(PolygonSet set, std::size_t corner)
{
    set.cornerTriangles.push_back({corner, 4.0, 5.0, 6.0});
    return set;
}

PolygonSet Repeated(PolygonSet set)
{
    set.lengths.push_back(set.lengths.front());
    return set;
}

const std::vector<std::pair<PointId, PointId>> fourSides{{0, 1}, {1, 2}, {2, 3}, {3, 0}};

std::vector<std::pair<PointId, PointId>> Plus(std::vector<std::pair<PointId, PointId>> pairs,
                                              std::vector<std::pair<PointId, PointId>> more)
{
    pairs.insert(pairs.end(), more.begin(), more.end());
    return pairs;
}

const std::vector<std::pair<PointId, PointId>> pentagonWithoutEA{{0, 1}, {1, 2}, {2, 3},
                                                                 {3, 4}, {0, 2}, {0, 3}};

class RigidityVerdict : public testing::TestWithParam<Verdict> {};

TEST_P(RigidityVerdict, CountsTheMissingLengthsAndSuggestsOneThatHelps)
{
    const Verdict& row = GetParam();
    ASSERT_TRUE(FindSetProblems(row.set).empty());
    const Rigidity rigidity = AssessRigidity(row.set);
    EXPECT_EQ(rigidity.MissingLengths(), row.missing);
    EXPECT_EQ(rigidity.IsFixed(), row.missing == 0);
    if (row.missing == 0) {
        EXPECT_FALSE(rigidity.suggestedLength.has_value());
        return;
    }
    // The suggestion must take away one missing length.
    ASSERT_TRUE(rigidity.suggestedLength.has_value());
    PolygonSet more = row.set;
    more.lengths.push_back(
        {rigidity.suggestedLength->first, rigidity.suggestedLength->second, 9.0});
    EXPECT_EQ(AssessRigidity(more).MissingLengths(), row.missing - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, RigidityVerdict,
    testing::Values(
        Verdict{"Triangle", Corners(3, {{0, 1}, {1, 2}, {2, 0}}), 0},
        Verdict{"TriangleWithARepeat", Repeated(Corners(3, {{0, 1}, {1, 2}, {2, 0}})), 0},
        Verdict{"FourSidesOnly", Corners(4, fourSides), 1},
        Verdict{"FourSidesAndADiagonal", Corners(4, Plus(fourSides, {{0, 2}})), 0},
        Verdict{"FourSidesAndBothDiagonals", Corners(4, Plus(fourSides, {{0, 2}, {1, 3}})), 0},
        // The main window's set: the corner triangle fixes the angle at A.
        Verdict{"FourSidesAndACornerTriangle", WithCornerTriangleAt(Corners(4, fourSides), 0), 0},
        Verdict{"CornerTriangleAtB", WithCornerTriangleAt(Corners(4, fourSides), 1), 0},
        // Nine lengths for six corners, the count of a fixed set: but A–D is
        // doubly braced while D, E, F and A form a linkage that moves.
        Verdict{"RightCountButOnePartMoves",
                Corners(6, Plus(fourSides, {{0, 2}, {1, 3}, {3, 4}, {4, 5}, {5, 0}})), 1},
        Verdict{"SidesOfAHexagon", Corners(6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}}), 3},
        Verdict{"CornersWithoutLengths", Corners(5, {}), 7},
        // A peg in the middle tied to every corner holds the four sides.
        Verdict{"PegTiedToEveryCorner",
                Corners(4, Plus(fourSides, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}), 1), 0},
        // Tied to A and B only, the peg stands, but the square still folds.
        Verdict{"PegTiedToTwoCorners", Corners(4, Plus(fourSides, {{0, 4}, {1, 4}}), 1), 1},
        Verdict{"PegWithoutLengths", Corners(3, {{0, 1}, {1, 2}, {2, 0}}, 1), 2},
        // A pentagon triangulated from A but for the side E–A.
        Verdict{"PentagonWithoutOneSide", Corners(5, pentagonWithoutEA), 1},
        // The corner triangle at E fixes its angle, which stands for E–A.
        Verdict{"CornerTriangleInsteadOfASide",
                WithCornerTriangleAt(Corners(5, pentagonWithoutEA), 4), 0}),
    [](const testing::TestParamInfo<Verdict>& row) { return row.param.name; });

TEST(Rigidity, SuggestsADiagonalForFourSidesAndASideWhereOneIsMissing)
{
    const Rigidity square = AssessRigidity(Corners(4, fourSides));
    ASSERT_TRUE(square.suggestedLength.has_value());
    EXPECT_EQ(*square.suggestedLength, (std::pair<PointId, PointId>{0, 2}));

    // A–E untaped: the side comes first.
    const Rigidity open = AssessRigidity(Corners(5, pentagonWithoutEA));
    ASSERT_TRUE(open.suggestedLength.has_value());
    EXPECT_EQ(*open.suggestedLength, (std::pair<PointId, PointId>{4, 0}));
}

TEST(Rigidity, TwoHundredCornersTriangulatedAreFixedAndOneDiagonalLessIsNot)
{
    std::vector<std::pair<PointId, PointId>> pairs;
    for (PointId i = 0; i < 200; ++i)
        pairs.emplace_back(i, (i + 1) % 200);
    for (PointId i = 0; i + 2 < 200; ++i)
        pairs.emplace_back(i, i + 2);
    PolygonSet set;
    for (std::size_t i = 0; i < 200; ++i)
        set.corners.push_back(polygon_test::NumberedName("C", i));
    for (const auto& [a, b] : pairs)
        set.lengths.push_back({a, b, 10.0});
    EXPECT_TRUE(AssessRigidity(set).IsFixed());
    set.lengths.erase(set.lengths.begin() + 300);
    set.lengths.erase(set.lengths.begin() + 200);
    EXPECT_EQ(AssessRigidity(set).MissingLengths(), 1u);
}

} // namespace
} // namespace polygon
