#include "polygon_adjustment/solve_polygon.h"

#include "polygon/random_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace polygon_adjustment {
namespace {

using polygon::PolygonSet;
using polygon_test::Pair;

const accuracy::TapeModel tape;

struct TapedPlot {
    std::string name;
    std::uint64_t seed;
    double size;
};

void PrintTo(const TapedPlot& row, std::ostream* out)
{
    *out << row.name;
}

// Two hundred corners taped along the sides, the ear diagonals and to the
// corners two and three on (600 lengths), each reading off by an error
// drawn from the tape's own model: independent per reading, and the one
// shared error of the tape stretching them all alike.
PolygonSet TapedSet(const TapedPlot& row)
{
    const std::vector<polygon::Point> points =
        polygon_test::RandomSimplePolygon(200, row.seed, row.size);
    PolygonSet set =
        polygon_test::ExactSet(points, 200, polygon_test::SidesEarsAndTiesOn(points, 600));
    std::mt19937 random(static_cast<unsigned>(row.seed));
    std::normal_distribution<double> normal;
    const double tapeError = normal(random);
    for (polygon::Length& length : set.lengths) {
        const accuracy::ReadingUncertainty u = tape.UncertaintyOf(length.metres);
        length.metres += u.independent * normal(random) + u.shared * tapeError;
    }
    return set;
}

// How far the longest of three readings that form a triangle reaches beyond
// the other two together, the worst over every such triangle of the set.
double WorstTriangleGap(const PolygonSet& set)
{
    std::map<Pair, double> read;
    for (const polygon::Length& length : set.lengths)
        read[std::minmax(length.from, length.to)] = length.metres;
    double worst = 0.0;
    for (const auto& [ab, lengthAB] : read) {
        for (polygon::PointId c = 0; c < set.PointCount(); ++c) {
            const auto ac = read.find(std::minmax(ab.first, c));
            const auto bc = read.find(std::minmax(ab.second, c));
            if (c == ab.first || c == ab.second || ac == read.end() || bc == read.end())
                continue;
            const double longest = std::max({lengthAB, ac->second, bc->second});
            worst = std::max(worst, 2.0 * longest - (lengthAB + ac->second + bc->second));
        }
    }
    return worst;
}

class TapedPlotWithinTheTapesErrors : public testing::TestWithParam<TapedPlot> {};

// Every triangle of its readings closes within four standard deviations of
// what three readings' handling errors leave open (√3 cm), so none of them
// is misread; the start values give a shape instead of naming a triangle
// that does not close. These plots were refused: a nearly straight run read
// a few centimetres open, or a triangle whose anchors the triangles before
// it had placed further apart than their reading.
TEST_P(TapedPlotWithinTheTapesErrors, IsNotRefused)
{
    const PolygonSet set = TapedSet(GetParam());
    ASSERT_LE(WorstTriangleGap(set), 4.0 * std::sqrt(3.0) * tape.handling);

    const PolygonOutcome outcome = SolvePolygon(set, tape);
    EXPECT_TRUE(outcome.setProblems.empty());
    ASSERT_TRUE(outcome.start.has_value());
    EXPECT_FALSE(outcome.start->problem.has_value());
    EXPECT_TRUE(outcome.start->shape.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    SeededSimplePolygons, TapedPlotWithinTheTapesErrors,
    testing::Values(TapedPlot{"Seed2006Size60", 2006, 60.0},
                    TapedPlot{"Seed2017Size60", 2017, 60.0},
                    TapedPlot{"Seed2024Size60", 2024, 60.0},
                    TapedPlot{"Seed2037Size60", 2037, 60.0},
                    TapedPlot{"Seed2045Size60", 2045, 60.0},
                    TapedPlot{"Seed2010Size80", 2010, 80.0},
                    TapedPlot{"Seed2024Size80", 2024, 80.0},
                    TapedPlot{"Seed2035Size80", 2035, 80.0}),
    [](const testing::TestParamInfo<TapedPlot>& row) { return row.param.name; });

} // namespace
} // namespace polygon_adjustment
