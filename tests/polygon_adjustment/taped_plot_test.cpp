#include "polygon_adjustment/solve_polygon.h"

#include "adjustment/adjust_network.h"
#include "polygon/random_plots.h"
#include "polygon_adjustment/polygon_network.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <algorithm>
#include <array>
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
std::vector<polygon::Point> TruePlaces(const TapedPlot& row)
{
    return polygon_test::RandomSimplePolygon(200, row.seed, row.size);
}

PolygonSet TapedSet(const TapedPlot& row)
{
    const std::vector<polygon::Point> points = TruePlaces(row);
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

// xᵀ·P·x with P the inverse of the readings' covariance: the independent
// variances on the diagonal plus the tape's shared error, the same in every
// reading by its length part (rank one). By Sherman–Morrison,
// P = D⁻¹ − D⁻¹·s·sᵀ·D⁻¹ / (1 + sᵀ·D⁻¹·s).
double WeightedSquareSum(const PolygonSet& set, const std::vector<double>& misfits)
{
    double diagonalPart = 0.0;
    double sharedAlong = 0.0;
    double sharedSquare = 0.0;
    for (std::size_t i = 0; i < set.lengths.size(); ++i) {
        const accuracy::ReadingUncertainty u = tape.UncertaintyOf(set.lengths[i].metres);
        const double variance = u.independent * u.independent;
        diagonalPart += misfits[i] * misfits[i] / variance;
        sharedAlong += misfits[i] * u.shared / variance;
        sharedSquare += u.shared * u.shared / variance;
    }
    return diagonalPart - sharedAlong * sharedAlong / (1.0 + sharedSquare);
}

// Each reading minus the distance between the places of its ends.
std::vector<double> Misfits(const PolygonSet& set, const std::vector<polygon::Point>& places)
{
    std::vector<double> misfits;
    for (const polygon::Length& length : set.lengths)
        misfits.push_back(length.metres -
                          polygon_test::Distance(places[length.from], places[length.to]));
    return misfits;
}

polygon::Point Centre(const std::vector<polygon::Point>& points)
{
    const double count = static_cast<double>(points.size());
    polygon::Point centre{0.0, 0.0};
    for (const polygon::Point& point : points)
        centre = {centre.x + point.x / count, centre.y + point.y / count};
    return centre;
}

// How far each place lies from the true one once the places are turned and
// moved as a whole to fit the truth best (least squares).
std::vector<double> OffsetsAfterRigidMotion(const std::vector<polygon::Point>& places,
                                            const std::vector<polygon::Point>& truth)
{
    const polygon::Point placesCentre = Centre(places);
    const polygon::Point truthCentre = Centre(truth);
    double alongSum = 0.0;
    double acrossSum = 0.0;
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const double px = places[i].x - placesCentre.x;
        const double py = places[i].y - placesCentre.y;
        const double tx = truth[i].x - truthCentre.x;
        const double ty = truth[i].y - truthCentre.y;
        alongSum += px * tx + py * ty;
        acrossSum += px * ty - py * tx;
    }
    const double turn = std::atan2(acrossSum, alongSum);
    std::vector<double> offsets;
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const double px = places[i].x - placesCentre.x;
        const double py = places[i].y - placesCentre.y;
        const double x = std::cos(turn) * px - std::sin(turn) * py;
        const double y = std::sin(turn) * px + std::cos(turn) * py;
        offsets.push_back(
            std::hypot(x - (truth[i].x - truthCentre.x), y - (truth[i].y - truthCentre.y)));
    }
    return offsets;
}

// The adjusted places' covariance up to a rigid motion, to first order: the
// pseudo-inverse of the normal matrix Aᵀ·P·A at the true places (x and y of
// each point in turn), whose datum (no mean shift, no turn about the centre)
// is the one the rigid fit above chooses. With G an orthonormal basis of the
// rigid motions, N⁺ = (N + G·Gᵀ)⁻¹ − G·Gᵀ. The readings' weights as in
// WeightedSquareSum.
Eigen::MatrixXd CovarianceUpToRigidMotion(const PolygonSet& set,
                                          const std::vector<polygon::Point>& truth)
{
    const auto unknowns = static_cast<Eigen::Index>(2 * truth.size());
    Eigen::MatrixXd normal = Eigen::MatrixXd::Zero(unknowns, unknowns);
    Eigen::VectorXd sharedAlong = Eigen::VectorXd::Zero(unknowns);
    double sharedSquare = 0.0;
    for (const polygon::Length& length : set.lengths) {
        const polygon::Point& from = truth[length.from];
        const polygon::Point& to = truth[length.to];
        const double distance = polygon_test::Distance(from, to);
        const double ux = (to.x - from.x) / distance;
        const double uy = (to.y - from.y) / distance;
        const auto f = static_cast<Eigen::Index>(2 * length.from);
        const auto t = static_cast<Eigen::Index>(2 * length.to);
        const std::array<std::pair<Eigen::Index, double>, 4> row{
            {{f, -ux}, {f + 1, -uy}, {t, ux}, {t + 1, uy}}};
        const accuracy::ReadingUncertainty u = tape.UncertaintyOf(length.metres);
        const double variance = u.independent * u.independent;
        for (const auto& [j, aj] : row) {
            for (const auto& [k, ak] : row)
                normal(j, k) += aj * ak / variance;
            sharedAlong[j] += aj * u.shared / variance;
        }
        sharedSquare += u.shared * u.shared / variance;
    }
    normal -= sharedAlong * sharedAlong.transpose() / (1.0 + sharedSquare);

    const polygon::Point centre = Centre(truth);
    Eigen::MatrixXd rigid = Eigen::MatrixXd::Zero(unknowns, 3);
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const auto x = static_cast<Eigen::Index>(2 * i);
        rigid(x, 0) = 1.0;
        rigid(x + 1, 1) = 1.0;
        rigid(x, 2) = -(truth[i].y - centre.y);
        rigid(x + 1, 2) = truth[i].x - centre.x;
    }
    rigid.colwise().normalize();
    const Eigen::MatrixXd motions = rigid * rigid.transpose();
    return Eigen::MatrixXd(normal + motions)
               .ldlt()
               .solve(Eigen::MatrixXd::Identity(unknowns, unknowns)) -
           motions;
}

class TapedPlotFromTheTruth : public testing::TestWithParam<TapedPlot> {};

// Long nearly straight runs read with errors make the iteration converge
// slowly, each correction not much smaller than the one before: these plots
// needed more rounds than the twenty every network gets. On the circling
// ones full steps carry the places across the minimum and back again, round
// after round; only shorter steps settle them. Started from the
// true places, the adjustment reaches a minimum: it fits the readings at
// least as well as the truth does, and it stays near the truth, every
// reading's adjusted length within four of its standard deviations and
// every corner, after a rigid motion, within five of its own.
TEST_P(TapedPlotFromTheTruth, Converges)
{
    const std::vector<polygon::Point> truth = TruePlaces(GetParam());
    const PolygonSet set = TapedSet(GetParam());
    const PolygonNetwork network(set, truth, tape);

    const adjustment::AdjustmentOutcome outcome = adjustment::AdjustNetwork(network.Network());
    const auto* adjusted = std::get_if<adjustment::AdjustedNetwork>(&outcome);
    ASSERT_NE(adjusted, nullptr);
    EXPECT_GT(adjusted->Iterations(), adjustment::assuredAdjustmentRounds);

    std::vector<polygon::Point> places;
    for (std::size_t i = 0; i < truth.size(); ++i)
        places.push_back({adjusted->Positions()[i].x, adjusted->Positions()[i].y});
    const double fitOfTheTruth = WeightedSquareSum(set, Misfits(set, truth));
    EXPECT_LE(WeightedSquareSum(set, Misfits(set, places)), fitOfTheTruth * (1.0 + 1e-12));

    for (const polygon::Length& length : set.lengths) {
        const double adjustedError =
            polygon_test::Distance(places[length.from], places[length.to]) -
            polygon_test::Distance(truth[length.from], truth[length.to]);
        EXPECT_LE(std::abs(adjustedError), 4.0 * tape.UncertaintyOf(length.metres).Combined())
            << length.from << "–" << length.to;
    }
    const std::vector<double> offsets = OffsetsAfterRigidMotion(places, truth);
    const Eigen::MatrixXd covariance = CovarianceUpToRigidMotion(set, truth);
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const auto x = static_cast<Eigen::Index>(2 * i);
        EXPECT_LE(offsets[i], 5.0 * std::sqrt(covariance(x, x) + covariance(x + 1, x + 1)))
            << "corner " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SeededSimplePolygons, TapedPlotFromTheTruth,
    testing::Values(TapedPlot{"Seed2002Size60", 2002, 60.0},
                    TapedPlot{"Seed2024Size60", 2024, 60.0},
                    TapedPlot{"Seed2031Size60", 2031, 60.0},
                    TapedPlot{"Seed2021Size80", 2021, 80.0},
                    TapedPlot{"Seed2040Size80", 2040, 80.0},
                    TapedPlot{"CirclingSeed2007Size60", 2007, 60.0},
                    TapedPlot{"CirclingSeed2018Size60", 2018, 60.0},
                    TapedPlot{"CirclingSeed2040Size60", 2040, 60.0},
                    TapedPlot{"CirclingSeed2007Size80", 2007, 80.0},
                    TapedPlot{"CirclingSeed2018Size80", 2018, 80.0}),
    [](const testing::TestParamInfo<TapedPlot>& row) { return row.param.name; });

} // namespace
} // namespace polygon_adjustment
