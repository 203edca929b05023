#include "polygon_adjustment/four_sided_set.h"
#include "polygon_adjustment/solve_polygon.h"

#include "polygon/random_plots.h"
#include "polygon/stiffness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace polygon_adjustment {
namespace {

using polygon::Point;
using polygon::PolygonSet;
using polygon_test::Pair;

const accuracy::TapeModel tape;

// The places in the solution's system: the first corner at the origin, the
// second on the positive x axis.
std::vector<Point> InLocalSystem(const std::vector<Point>& points)
{
    const Point origin = points[0];
    const double angle = std::atan2(points[1].y - origin.y, points[1].x - origin.x);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    std::vector<Point> local;
    for (const Point& p : points) {
        const double x = p.x - origin.x;
        const double y = p.y - origin.y;
        local.push_back({c * x + s * y, -s * x + c * y});
    }
    return local;
}

struct Reconstruction {
    std::string name;
    std::size_t corners;
    std::uint64_t seed;
    // Besides the sides: the diagonals of a triangulation, or those and a
    // tie from every corner to a peg in the middle, which adds redundancy.
    bool peg;
};

void PrintTo(const Reconstruction& row, std::ostream* out)
{
    *out << row.name;
}

class ReconstructionFromExactLengths : public testing::TestWithParam<Reconstruction> {};

TEST_P(ReconstructionFromExactLengths, GivesThePolygonBackWithTheOriginalsSides)
{
    const Reconstruction& row = GetParam();
    const double size = 80.0;
    std::vector<Point> points = polygon_test::RandomSimplePolygon(row.corners, row.seed, size);
    const std::size_t n = row.corners;
    std::vector<Pair> pairs = polygon_test::EarDiagonals(points);
    for (std::size_t i = 0; i < n; ++i)
        pairs.emplace_back(i, (i + 1) % n);
    if (row.peg) {
        Point centre;
        for (const Point& p : points) {
            centre.x += p.x / static_cast<double>(n);
            centre.y += p.y / static_cast<double>(n);
        }
        points.push_back(centre);
        for (std::size_t i = 0; i < n; ++i)
            pairs.emplace_back(i, n);
    }
    const PolygonSet set = polygon_test::WithTheOriginalsSides(
        polygon_test::ExactSet(points, n, pairs), points);

    const PolygonOutcome outcome = SolvePolygon(set, tape);
    ASSERT_TRUE(outcome.solution.has_value());
    const PolygonSolution& solution = *outcome.solution;
    EXPECT_EQ(solution.redundancy, row.peg ? static_cast<int>(n) - 2 : 0);
    EXPECT_FALSE(solution.suspect.has_value());
    const std::vector<Point> expected = InLocalSystem(points);
    ASSERT_EQ(solution.positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(solution.positions[i].x, expected[i].x, 1e-9 * size) << "point " << i;
        EXPECT_NEAR(solution.positions[i].y, expected[i].y, 1e-9 * size) << "point " << i;
    }
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % n];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    EXPECT_NEAR(solution.area.value, twiceArea / 2.0, 1e-9 * twiceArea / 2.0);
    EXPECT_GT(solution.area.standardUncertainty, 0.0);
}

std::vector<Reconstruction> Reconstructions()
{
    std::vector<Reconstruction> rows;
    std::uint64_t seed = 2400;
    for (const std::size_t corners : {3, 4, 5, 6, 9, 13, 30, 77, 200})
        for (const bool peg : {false, true})
            rows.push_back({std::string(peg ? "TriangulatedWithPeg" : "Triangulated") +
                                std::to_string(corners),
                            corners, ++seed, peg});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(SeededSimplePolygons, ReconstructionFromExactLengths,
                         testing::ValuesIn(Reconstructions()),
                         [](const testing::TestParamInfo<Reconstruction>& row) {
                             return row.param.name;
                         });

struct ThinTriangles {
    std::string name;
    std::uint64_t seed;
    double size;
};

void PrintTo(const ThinTriangles& row, std::ostream* out)
{
    *out << row.name;
}

// Two hundred corners taped along the sides, the ear diagonals and to the
// corner two on, 600 lengths: the ties two on close triangles so thin along
// the wavy edge that one built on its wrong side misses the ties after it by
// less than a fold does for some thirty steps, until a triangle whose three
// lengths close with a millimetre to spare cannot be built.
class ReconstructionAcrossThinTriangles : public testing::TestWithParam<ThinTriangles> {};

TEST_P(ReconstructionAcrossThinTriangles, GivesThePolygonBackWithTheOriginalsSides)
{
    const ThinTriangles& row = GetParam();
    const std::size_t n = 200;
    const std::vector<Point> points = polygon_test::RandomSimplePolygon(n, row.seed, row.size);
    const std::vector<Pair> pairs = polygon_test::SidesEarsAndTiesOn(points, 600);
    ASSERT_EQ(pairs.size(), 600u);
    const PolygonSet exact = polygon_test::ExactSet(points, n, pairs);

    const PolygonOutcome asTyped = SolvePolygon(exact, tape);
    ASSERT_TRUE(asTyped.start.has_value());
    EXPECT_FALSE(asTyped.start->problem.has_value());
    EXPECT_TRUE(asTyped.solution.has_value());

    const PolygonOutcome outcome =
        SolvePolygon(polygon_test::WithTheOriginalsSides(exact, points), tape);
    ASSERT_TRUE(outcome.solution.has_value());
    const PolygonSolution& solution = *outcome.solution;
    EXPECT_EQ(solution.redundancy, 600 - (2 * static_cast<int>(n) - 3));
    const std::vector<Point> expected = InLocalSystem(points);
    ASSERT_EQ(solution.positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(solution.positions[i].x, expected[i].x, 1e-9 * row.size) << "point " << i;
        EXPECT_NEAR(solution.positions[i].y, expected[i].y, 1e-9 * row.size) << "point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(SeededSimplePolygons, ReconstructionAcrossThinTriangles,
                         testing::Values(ThinTriangles{"Seed2017Size60", 2017, 60.0},
                                         ThinTriangles{"Seed2017Size80", 2017, 80.0},
                                         ThinTriangles{"Seed2024Size60", 2024, 60.0},
                                         ThinTriangles{"Seed2024Size80", 2024, 80.0}),
                         [](const testing::TestParamInfo<ThinTriangles>& row) {
                             return row.param.name;
                         });

struct FourSided {
    std::string name;
    geometry::Measurements readings;
};

void PrintTo(const FourSided& row, std::ostream* out)
{
    *out << row.name;
}

// The main window's area before it is rounded: the triangle at the
// bottom-left corner from left, bottom and the corner triangle's angle, and
// the triangle of top and right on the diagonal, by Heron's formula.
double UnroundedArea(const geometry::Measurements& m)
{
    const double cosine = (m.partLeft * m.partLeft + m.partBottom * m.partBottom -
                           m.crossPiece * m.crossPiece) /
                          (2.0 * m.partLeft * m.partBottom);
    const double sine = std::sqrt(1.0 - cosine * cosine);
    const double lower = 0.5 * m.left * m.bottom * sine;
    const double d =
        std::sqrt(m.left * m.left + m.bottom * m.bottom - 2.0 * m.left * m.bottom * cosine);
    const double s = (m.top + m.right + d) / 2.0;
    const double upper = std::sqrt(s * (s - m.top) * (s - m.right) * (s - d));
    return lower + upper;
}

class FourSidedPlot : public testing::TestWithParam<FourSided> {};

TEST_P(FourSidedPlot, SevenReadingsGiveTheMainWindowsUnroundedArea)
{
    const geometry::Measurements& m = GetParam().readings;
    const PolygonOutcome outcome = SolvePolygon(FourSidedSet(m), tape);
    ASSERT_TRUE(outcome.solution.has_value());
    EXPECT_EQ(outcome.solution->redundancy, 0);
    EXPECT_FALSE(outcome.solution->global.has_value());
    const double expected = UnroundedArea(m);
    EXPECT_NEAR(outcome.solution->area.value, expected, 1e-9 * expected);
}

// The set with one more length, taped exactly between the solved places.
PolygonSet WithLength(PolygonSet set, const PolygonSolution& solution, polygon::PointId a,
                      polygon::PointId b)
{
    const Point& pa = solution.positions[a];
    const Point& pb = solution.positions[b];
    set.lengths.push_back({a, b, std::hypot(pa.x - pb.x, pa.y - pb.y)});
    return set;
}

std::size_t UncheckedReadings(const PolygonSolution& solution)
{
    return static_cast<std::size_t>(std::count_if(
        solution.measurements.begin(), solution.measurements.end(),
        [](const AdjustedMeasurement& m) { return !m.figures.test.has_value(); }));
}

// Without redundancy nothing is checked; of the two diagonals, the
// suggested one leaves no more readings unchecked than the other (on a
// rectangle neither checks everything: at a right angle the top-right corner
// does not move, to first order, with the bottom or the left side).
TEST_P(FourSidedPlot, TheSuggestedDiagonalChecksTheMostReadings)
{
    const PolygonSet set = FourSidedSet(GetParam().readings);
    const PolygonOutcome outcome = SolvePolygon(set, tape);
    ASSERT_TRUE(outcome.solution.has_value());
    EXPECT_EQ(UncheckedReadings(*outcome.solution), set.lengths.size() + 3);
    ASSERT_TRUE(outcome.solution->checkLength.has_value());
    const auto [a, b] = *outcome.solution->checkLength;
    const PolygonOutcome suggested = SolvePolygon(WithLength(set, *outcome.solution, a, b), tape);
    ASSERT_TRUE(suggested.solution.has_value());
    EXPECT_EQ(suggested.solution->redundancy, 1);
    for (const auto& [c, d] : {std::pair<polygon::PointId, polygon::PointId>{0, 2}, {1, 3}}) {
        const PolygonOutcome other = SolvePolygon(WithLength(set, *outcome.solution, c, d), tape);
        ASSERT_TRUE(other.solution.has_value());
        EXPECT_LE(UncheckedReadings(*suggested.solution), UncheckedReadings(*other.solution))
            << "diagonal " << c << "-" << d;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readings, FourSidedPlot,
    testing::Values(FourSided{"StartValues", {20, 20, 20, 20, 10, 10, 14.14}},
                    FourSided{"Rectangle4By3", {3, 3, 4, 4, 3, 4, 5}},
                    FourSided{"EquilateralCorner", {10, 10, 10, 10, 1, 1, 1}},
                    FourSided{"SkewGarden", {25.31, 21.74, 30.12, 28.43, 5.0, 5.0, 6.83}},
                    FourSided{"LongNarrowStrip", {8.2, 7.9, 61.4, 60.8, 2.0, 2.0, 2.9}}),
    [](const testing::TestParamInfo<FourSided>& row) { return row.param.name; });

TEST(FourSidedSet, CheckDiagonalsCountInTheAdjustment)
{
    const geometry::Measurements m{20, 20, 20, 20, 10, 10, 14.14};
    const PolygonOutcome outcome =
        SolvePolygon(FourSidedSet(m, {.topLeftToBottomRight = 28.3, .bottomLeftToTopRight = 28.2}),
                     tape);
    ASSERT_TRUE(outcome.solution.has_value());
    EXPECT_EQ(outcome.solution->redundancy, 2);
    ASSERT_TRUE(outcome.solution->global.has_value());
    EXPECT_FALSE(outcome.solution->checkLength.has_value());
}

// Repeats of sides and check diagonals become lengths of their own between
// the same corners; a repeat of a corner-triangle piece has no place in a
// polygon set and is left out.
TEST(FourSidedSet, RepeatsOfSidesAndDiagonalsAreLengthsOfTheirOwn)
{
    using accuracy::CheckDiagonal;
    using geometry::Reading;
    const geometry::Measurements m{20, 20, 20, 20, 10, 10, 14.14};
    const std::vector<accuracy::RepeatedReading> repeats{
        {Reading::Right, 20.02},
        {Reading::CrossPiece, 14.15},
        {CheckDiagonal::BottomLeftToTopRight, 28.27},
        {Reading::Left, 19.99},
    };
    const PolygonSet set = FourSidedSet(m, {.topLeftToBottomRight = std::nullopt, .bottomLeftToTopRight = 28.29}, repeats);

    // A = bottom left, B = bottom right, C = top right, D = top left.
    const std::vector<polygon::Length> expected{
        {0, 1, 20}, {1, 2, 20}, {2, 3, 20}, {3, 0, 20},
        {0, 2, 28.29}, {1, 2, 20.02}, {0, 2, 28.27}, {3, 0, 19.99},
    };
    EXPECT_EQ(set.lengths, expected);
    ASSERT_EQ(set.cornerTriangles.size(), 1U);
    EXPECT_EQ(set.cornerTriangles.front().crossPiece, 14.14);
    EXPECT_TRUE(RepeatsCornerTriangle(repeats[1]));
    EXPECT_FALSE(RepeatsCornerTriangle(repeats[0]));
    EXPECT_FALSE(RepeatsCornerTriangle(repeats[2]));

    const PolygonOutcome outcome = SolvePolygon(set, tape);
    ASSERT_TRUE(outcome.solution.has_value());
    EXPECT_EQ(outcome.solution->redundancy, 4);
}

struct Slip {
    std::string name;
    // Which of the lengths is misread, by 30 cm.
    std::size_t length;
};

void PrintTo(const Slip& row, std::ostream* out)
{
    *out << row.name;
}

class PlantedSlip : public testing::TestWithParam<Slip> {};

// A twelve-corner plot taped with the tape's own errors (fixed seed): its
// sides, a triangulation and a tie across every corner to the next but one;
// one reading misread by 30 cm. Where the slip leaves a triangle of three
// measured lengths that cannot close, the start values name that triangle
// instead, which holds the slipped length too.
TEST_P(PlantedSlip, IsNamedOrInTheSuspectsGroup)
{
    const std::size_t n = 12;
    const std::vector<Point> points = polygon_test::RandomSimplePolygon(n, 1212, 60.0);
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < n; ++i)
        pairs.emplace_back(i, (i + 1) % n);
    for (const Pair& diagonal : polygon_test::EarDiagonals(points))
        pairs.push_back(diagonal);
    for (std::size_t i = 0; i < n; ++i)
        pairs.emplace_back(i, (i + 2) % n);
    PolygonSet set =
        polygon_test::WithTheOriginalsSides(polygon_test::ExactSet(points, n, pairs), points);
    std::mt19937 random(12);
    std::normal_distribution<double> normal;
    const double tapeError = normal(random);
    for (polygon::Length& length : set.lengths) {
        const accuracy::ReadingUncertainty u = tape.UncertaintyOf(length.metres);
        length.metres += u.independent * normal(random) + u.shared * tapeError;
    }
    const std::size_t slipped = GetParam().length;
    set.lengths[slipped].metres += 0.30;

    const PolygonOutcome outcome = SolvePolygon(set, tape);
    ASSERT_TRUE(outcome.start.has_value());
    if (const auto& problem = outcome.start->problem) {
        EXPECT_EQ(problem->reason, polygon::StartProblemReason::TriangleDoesNotClose);
        const std::vector<polygon::PointId> triangle{problem->point, problem->from, problem->to};
        const polygon::Length& length = set.lengths[slipped];
        EXPECT_NE(std::find(triangle.begin(), triangle.end(), length.from), triangle.end());
        EXPECT_NE(std::find(triangle.begin(), triangle.end(), length.to), triangle.end());
        return;
    }
    ASSERT_TRUE(outcome.solution.has_value());
    EXPECT_FALSE(polygon::IsNearlyFlexible(outcome.solution->stiffness));
    ASSERT_TRUE(outcome.solution->global.has_value());
    EXPECT_FALSE(outcome.solution->global->Passes());
    ASSERT_TRUE(outcome.solution->suspect.has_value());
    const std::vector<std::size_t>& group = outcome.solution->suspect->group;
    EXPECT_NE(std::find(group.begin(), group.end(), slipped), group.end())
        << "suspect " << group.front();
}

INSTANTIATE_TEST_SUITE_P(TwelveCorners, PlantedSlip,
                         testing::Values(Slip{"SideAB", 0}, Slip{"SideFG", 5},
                                         Slip{"FirstDiagonal", 12}, Slip{"TieAC", 21},
                                         Slip{"LastTie", 32}),
                         [](const testing::TestParamInfo<Slip>& row) { return row.param.name; });

TEST(SolvePolygon, ASetThatIsNotFixedIsDrawnButNotSolved)
{
    PolygonSet set;
    set.corners = {"A", "B", "C", "D"};
    set.lengths = {{0, 1, 10.0}, {1, 2, 10.0}, {2, 3, 10.0}, {3, 0, 10.0}};
    const PolygonOutcome outcome = SolvePolygon(set, tape);
    ASSERT_TRUE(outcome.rigidity.has_value());
    EXPECT_EQ(outcome.rigidity->MissingLengths(), 1u);
    ASSERT_TRUE(outcome.start.has_value());
    EXPECT_TRUE(outcome.start->shape.has_value());
    EXPECT_FALSE(outcome.solution.has_value());
}

TEST(SolvePolygon, ATriangleThatCannotCloseHasNoSolution)
{
    PolygonSet set;
    set.corners = {"A", "B", "C"};
    set.lengths = {{0, 1, 10.0}, {1, 2, 3.0}, {2, 0, 4.0}};
    const PolygonOutcome outcome = SolvePolygon(set, tape);
    ASSERT_TRUE(outcome.start.has_value());
    ASSERT_TRUE(outcome.start->problem.has_value());
    EXPECT_EQ(outcome.start->problem->reason, polygon::StartProblemReason::TriangleDoesNotClose);
    EXPECT_FALSE(outcome.solution.has_value());
}

TEST(SolvePolygon, ASetWithProblemsGoesNoFurther)
{
    PolygonSet set;
    set.corners = {"A", "B"};
    const PolygonOutcome outcome = SolvePolygon(set, tape);
    ASSERT_FALSE(outcome.setProblems.empty());
    EXPECT_FALSE(outcome.rigidity.has_value());
    EXPECT_FALSE(outcome.solution.has_value());
}

} // namespace
} // namespace polygon_adjustment
