#include "polygon/boundary.h"
#include "polygon/rigidity.h"
#include "polygon/set_problem.h"
#include "polygon/start_values.h"

#include "random_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace polygon {
namespace {

using polygon_test::Distance;
using polygon_test::ExactSet;
using polygon_test::Pair;

double ShoelaceArea(const std::vector<Point>& corners)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}

struct Reconstruction {
    std::string name;
    std::size_t corners;
    std::uint64_t seed;
    // How the corners are tied together besides the sides.
    enum Ties { Triangulation, TiedToA, PegInTheMiddle } ties;
};

void PrintTo(const Reconstruction& row, std::ostream* out)
{
    *out << row.name;
}

class ReconstructionFromExactLengths : public testing::TestWithParam<Reconstruction> {};

TEST_P(ReconstructionFromExactLengths, GivesThePolygonBackUpToARigidMotion)
{
    const Reconstruction& row = GetParam();
    const double size = 80.0;
    std::vector<Point> points = polygon_test::RandomSimplePolygon(row.corners, row.seed, size);
    const std::size_t n = row.corners;
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < n; ++i)
        pairs.emplace_back(i, (i + 1) % n);
    switch (row.ties) {
    case Reconstruction::Triangulation:
        for (const Pair& diagonal : polygon_test::EarDiagonals(points))
            pairs.push_back(diagonal);
        break;
    case Reconstruction::TiedToA:
        // Ties from A to every corner, across the plot or outside it.
        for (std::size_t i = 2; i + 1 < n; ++i)
            pairs.emplace_back(0, i);
        break;
    case Reconstruction::PegInTheMiddle:
        points.push_back({0.0, 0.0});
        for (std::size_t i = 0; i < n; ++i)
            pairs.emplace_back(i, n);
        break;
    }
    const PolygonSet set = ExactSet(points, n, pairs);
    ASSERT_TRUE(FindSetProblems(set).empty());
    ASSERT_TRUE(AssessRigidity(set).IsFixed());
    ASSERT_GT(ShoelaceArea({points.begin(), points.begin() + static_cast<std::ptrdiff_t>(n)}), 0.0);

    const StartValues values = FindStartValues(polygon_test::WithTheOriginalsSides(set, points));
    ASSERT_TRUE(values.shape.has_value());
    const std::vector<Point>& solved = values.shape->positions;
    ASSERT_EQ(solved.size(), points.size());
    EXPECT_TRUE(values.shape->placedByStress.empty());

    EXPECT_EQ(solved[0].x, 0.0);
    EXPECT_EQ(solved[0].y, 0.0);
    EXPECT_GT(solved[1].x, 0.0);
    EXPECT_EQ(solved[1].y, 0.0);
    double worst = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            worst = std::max(
                worst, std::fabs(Distance(solved[i], solved[j]) - Distance(points[i], points[j])));
    EXPECT_LE(worst, 1e-9 * size);
    const double area =
        ShoelaceArea({points.begin(), points.begin() + static_cast<std::ptrdiff_t>(n)});
    const double solvedArea =
        ShoelaceArea({solved.begin(), solved.begin() + static_cast<std::ptrdiff_t>(n)});
    EXPECT_NEAR(solvedArea, area, 1e-9 * area);
}

std::vector<Reconstruction> Reconstructions()
{
    std::vector<Reconstruction> rows;
    std::uint64_t seed = 24;
    for (const std::size_t corners : {3, 4, 5, 6, 9, 13, 30, 77, 200}) {
        for (const auto ties : {Reconstruction::Triangulation, Reconstruction::TiedToA,
                                Reconstruction::PegInTheMiddle}) {
            const char* kind = ties == Reconstruction::Triangulation ? "Triangulated"
                               : ties == Reconstruction::TiedToA     ? "TiedToA"
                                                                     : "TiedToAPeg";
            rows.push_back({std::string(kind) + std::to_string(corners), corners, ++seed, ties});
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(SeededSimplePolygons, ReconstructionFromExactLengths,
                         testing::ValuesIn(Reconstructions()),
                         [](const testing::TestParamInfo<Reconstruction>& row) {
                             return row.param.name;
                         });

// A convex plot needs no choice of the user: every triangle turns the way
// the first one does.
TEST(StartValues, ConvexPlotComesOutAsMeasuredWithoutAnyChoice)
{
    std::vector<Point> points;
    for (int i = 0; i < 12; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / 12.0 + 0.1 * std::sin(i);
        points.push_back({30.0 * std::cos(angle), 20.0 * std::sin(angle)});
    }
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < 12; ++i)
        pairs.emplace_back(i, (i + 1) % 12);
    for (std::size_t i = 2; i < 11; ++i)
        pairs.emplace_back(0, i);
    const StartValues values = FindStartValues(ExactSet(points, 12, pairs));
    ASSERT_TRUE(values.shape.has_value());
    for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t j = i + 1; j < 12; ++j)
            EXPECT_NEAR(Distance(values.shape->positions[i], values.shape->positions[j]),
                        Distance(points[i], points[j]), 1e-9);
}

// An L-shaped garden: the inner corner D is taped from its neighbours only,
// across the open corner (C–E), so folding it out leaves a boundary without
// crossings as well.
PolygonSet LShapedGarden()
{
    const std::vector<Point> points{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    return ExactSet(points, 6,
                    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {0, 2}, {0, 4}, {2, 4}});
}

const MirrorChoice* ChoiceOf(const StartShape& shape, PointId point)
{
    for (const MirrorChoice& choice : shape.choices)
        if (choice.point == point)
            return &choice;
    return nullptr;
}

TEST(StartValues, InnerCornerOfAnLShapeThatCanFoldOutIsAnOpenChoice)
{
    PolygonSet set = LShapedGarden();
    const StartValues values = FindStartValues(set);
    ASSERT_TRUE(values.shape.has_value());
    const MirrorChoice* inner = ChoiceOf(*values.shape, 3);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->kind, ChoiceKind::Open);
    EXPECT_EQ(std::minmax(inner->from, inner->to), std::minmax(PointId{2}, PointId{4}));

    // The user's click puts it on the other side: the L comes back.
    const std::vector<Point> before = values.shape->positions;
    set.chosenSides.push_back(
        {3, inner->from, inner->to, inner->side == Side::Left ? Side::Right : Side::Left});
    const StartValues flipped = FindStartValues(set);
    ASSERT_TRUE(flipped.shape.has_value());
    const std::vector<Point>& after = flipped.shape->positions;
    EXPECT_EQ(ChoiceOf(*flipped.shape, 3)->kind, ChoiceKind::ByUser);
    const std::vector<Point> corners(after.begin(), after.begin() + 6);
    EXPECT_NEAR(ShoelaceArea(corners), 300.0, 1e-9);
    EXPECT_NEAR(ShoelaceArea({before.begin(), before.begin() + 6}), 400.0, 1e-9);
    EXPECT_NEAR(Distance(after[1], after[3]), std::hypot(10.0, 10.0), 1e-9);
}

// The same garden tied from A (A–C, A–D, A–E): folded across A–D, the
// corner E lands exactly on C, where the boundary would run back along
// C–D. That is no way the plot can lie, so E has no choice to offer; a
// click could only make the boundary cross.
TEST(StartValues, ACornerThatWouldFoldOntoAnotherIsNoOpenChoice)
{
    const std::vector<Point> points{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    const StartValues values = FindStartValues(ExactSet(
        points, 6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {0, 2}, {0, 3}, {0, 4}}));
    ASSERT_TRUE(values.shape.has_value());
    const MirrorChoice* e = ChoiceOf(*values.shape, 4);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, ChoiceKind::OnlyWithoutCrossing);
    const std::vector<Point> corners(values.shape->positions.begin(),
                                     values.shape->positions.begin() + 6);
    EXPECT_NEAR(ShoelaceArea(corners), 300.0, 1e-9);
}

// The four-sided plot as the main window has it: A bottom left (with the
// corner triangle), B bottom right, C top right, D top left.
struct FourSided {
    std::string name;
    double left, right, top, bottom, partLeft, partBottom, crossPiece;
};

void PrintTo(const FourSided& row, std::ostream* out)
{
    *out << row.name;
}

class FourSidedPlot : public testing::TestWithParam<FourSided> {};

TEST_P(FourSidedPlot, KeepsTheTopRightCornerBeyondTheDiagonalAsTheMainWindow)
{
    const FourSided& m = GetParam();
    PolygonSet set;
    set.corners = {"A", "B", "C", "D"};
    set.lengths = {{0, 1, m.bottom}, {1, 2, m.right}, {2, 3, m.top}, {3, 0, m.left}};
    set.cornerTriangles = {{0, m.partLeft, m.partBottom, m.crossPiece}};
    ASSERT_TRUE(FindSetProblems(set).empty());
    const StartValues values = FindStartValues(set);
    ASSERT_TRUE(values.shape.has_value());
    const std::vector<Point>& p = values.shape->positions;

    // Worked out here: the angle at A from the corner triangle, D on it,
    // and C where the circles around D and B meet across B–D from A.
    const double cosine =
        (m.partLeft * m.partLeft + m.partBottom * m.partBottom - m.crossPiece * m.crossPiece) /
        (2.0 * m.partLeft * m.partBottom);
    const Point d{m.left * cosine, m.left * std::sqrt(1.0 - cosine * cosine)};
    const Point b{m.bottom, 0.0};
    const double diagonal = Distance(b, d);
    const double along = (m.top * m.top - m.right * m.right + diagonal * diagonal) / (2 * diagonal);
    const double height = std::sqrt(m.top * m.top - along * along);
    const Point unit{(b.x - d.x) / diagonal, (b.y - d.y) / diagonal};
    const Point foot{d.x + along * unit.x, d.y + along * unit.y};
    const Point leftOfDB{foot.x - height * unit.y, foot.y + height * unit.x};
    const Point rightOfDB{foot.x + height * unit.y, foot.y - height * unit.x};
    const bool aLeftOfDB = Turn(d, b, {0, 0}) > 0;
    const Point c = aLeftOfDB ? rightOfDB : leftOfDB;

    EXPECT_NEAR(p[1].x, b.x, 1e-9);
    EXPECT_NEAR(p[3].x, d.x, 1e-9);
    EXPECT_NEAR(p[3].y, d.y, 1e-9);
    EXPECT_NEAR(p[2].x, c.x, 1e-9);
    EXPECT_NEAR(p[2].y, c.y, 1e-9);
    // The marks on their sides at the partial lengths.
    EXPECT_NEAR(p[4].x, m.partLeft * cosine, 1e-9);
    EXPECT_NEAR(p[5].x, m.partBottom, 1e-9);
    EXPECT_EQ(p[5].y, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Plots, FourSidedPlot,
    testing::Values(FourSided{"Garden", 22.35, 24.15, 19.70, 28.45, 5, 4, 6.30},
                    FourSided{"Square", 20, 20, 20, 20, 10, 10, std::hypot(10.0, 10.0)},
                    // C could also lie inside the triangle A, B, D without a crossing.
                    FourSided{"ShortTopAndRight", 30, 25, 25, 30, 10, 10, std::hypot(10.0, 10.0)},
                    FourSided{"ObtuseAtA", 15, 25, 30, 20, 5, 5, 9}),
    [](const testing::TestParamInfo<FourSided>& row) { return row.param.name; });

struct Failing {
    std::string name;
    PolygonSet set;
    StartProblem problem;
};

void PrintTo(const Failing& row, std::ostream* out)
{
    *out << row.name;
}

class StartValuesFail : public testing::TestWithParam<Failing> {};

TEST_P(StartValuesFail, WithTheReasonAndThePointsItConcerns)
{
    const Failing& row = GetParam();
    ASSERT_TRUE(FindSetProblems(row.set).empty());
    const StartValues values = FindStartValues(row.set);
    EXPECT_FALSE(values.shape.has_value());
    ASSERT_TRUE(values.problem.has_value());
    EXPECT_EQ(*values.problem, row.problem);
}

PolygonSet Triangle(double ab, double bc, double ca)
{
    PolygonSet set;
    set.corners = {"A", "B", "C"};
    set.lengths = {{0, 1, ab}, {1, 2, bc}, {2, 0, ca}};
    return set;
}

PolygonSet WithCornerTriangle(PolygonSet set, CornerTriangle triangle)
{
    set.cornerTriangles.push_back(triangle);
    return set;
}

PolygonSet WithHelper(PolygonSet set)
{
    set.helperPoints.push_back("Pflock");
    return set;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, StartValuesFail,
    testing::Values(Failing{"SideLongerThanTheOtherTwo",
                            Triangle(10, 10, 25),
                            {StartProblemReason::TriangleDoesNotClose, 2, 0, 1}},
                    Failing{"CrossPieceLongerThanThePartialLengths",
                            WithCornerTriangle(Triangle(10, 10, 10), {1, 3, 4, 7.5}),
                            {StartProblemReason::CornerTriangleDoesNotClose, 1, 0, 2}},
                    Failing{"CrossPieceShorterThanTheirDifference",
                            WithCornerTriangle(Triangle(10, 10, 10), {2, 3, 6, 2.5}),
                            {StartProblemReason::CornerTriangleDoesNotClose, 2, 1, 0}},
                    Failing{"HelperPointWithoutLengths",
                            WithHelper(Triangle(10, 10, 10)),
                            {StartProblemReason::NotConnected, 3, 3, 3}}),
    [](const testing::TestParamInfo<Failing>& row) { return row.param.name; });

// Two triangles held to each other by three lengths, one from each corner:
// no point has lengths to two placed ones once the first triangle stands, so
// stress majorization places the second.
TEST(StartValues, PlacesWhatNoTriangleReachesNearTheShape)
{
    const std::vector<Point> points{{0, 0}, {12, 1}, {5, 9}, {22, 4}, {30, 14}, {19, 17}};
    const PolygonSet set = ExactSet(
        points, 6, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 3}, {1, 4}, {2, 5}});
    ASSERT_TRUE(AssessRigidity(set).IsFixed());
    const StartValues values = FindStartValues(set);
    ASSERT_TRUE(values.shape.has_value());
    EXPECT_FALSE(values.shape->placedByStress.empty());
    for (const Length& length : set.lengths)
        EXPECT_NEAR(
            Distance(values.shape->positions[length.from], values.shape->positions[length.to]),
            length.metres, 0.01 * length.metres)
            << set.Name(length.from) << "–" << set.Name(length.to);
}

// A corner in a nearly straight run, with the long diagonal past it read
// 2 cm or 6 cm long: the three readings miss closing by about as much,
// within a tape's errors (three readings each off by a
// centimetre's handling leave a gap of √3 cm, one standard deviation), so
// the corner is built flat (lifted off the line by what keeps the
// adjustment's equations regular) instead of giving up; 10 cm too long is a
// misreading.
TEST(StartValues, ANearlyStraightRunThatMissesClosingByATapesErrorsIsBuiltFlat)
{
    const std::vector<Point> points{{0, 0}, {10, 0.05}, {20, 0}, {10, 10}};
    const auto withDiagonalLonger = [&](double metres) {
        PolygonSet set = ExactSet(points, 4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {1, 3}, {0, 2}});
        set.lengths.back().metres += metres;
        return set;
    };
    const StartValues flat = FindStartValues(withDiagonalLonger(0.02));
    ASSERT_TRUE(flat.shape.has_value());
    EXPECT_NEAR(Distance(flat.shape->positions[0], flat.shape->positions[2]), 20.02, 0.05);
    // Open by 6 cm, the start misses one of the readings by about that.
    const StartValues wider = FindStartValues(withDiagonalLonger(0.06));
    ASSERT_TRUE(wider.shape.has_value());
    EXPECT_NEAR(Distance(wider.shape->positions[0], wider.shape->positions[2]), 20.06, 0.1);
    const StartValues misread = FindStartValues(withDiagonalLonger(0.10));
    ASSERT_TRUE(misread.problem.has_value());
    EXPECT_EQ(misread.problem->reason, StartProblemReason::TriangleDoesNotClose);
}

// A zigzag ring of thirty corners taped only from each corner to the next
// three, and the last ten not to the third: the sides of their triangles
// keep the boundary free of crossings either way, and only where the ring
// closes do the lengths back to A and B show which way each one lies.
TEST(StartValues, ARingIsNotFoldedWhereOnlyItsClosingLengthsTellTheSides)
{
    const std::size_t n = 30;
    std::vector<Point> points;
    for (std::size_t i = 0; i < n; ++i) {
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(i) / n;
        const double radius = i % 2 == 0 ? 55.0 : 47.0;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    std::vector<Pair> pairs;
    for (std::size_t step = 1; step <= 3; ++step)
        for (std::size_t i = 0; i < (step == 3 ? 20 : n); ++i)
            pairs.emplace_back(i, (i + step) % n);
    const PolygonSet set = ExactSet(points, n, pairs);
    const StartValues values = FindStartValues(set);
    ASSERT_TRUE(values.shape.has_value());
    for (const Length& length : set.lengths)
        EXPECT_NEAR(
            Distance(values.shape->positions[length.from], values.shape->positions[length.to]),
            length.metres, 1e-6)
            << set.Name(length.from) << "–" << set.Name(length.to);
}

} // namespace
} // namespace polygon
