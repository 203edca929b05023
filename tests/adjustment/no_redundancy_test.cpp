#include "adjustment/adjust_network.h"

#include "adjusted_or_fail.h"
#include "support/sample_networks.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace adjustment {
namespace {

// The seven readings in the order of `sevenReadings`.
struct SevenReadings {
    double left, right, top, bottom, partLeft, partBottom, crossPiece;
};

SevenReadings FromVector(const Eigen::VectorXd& v)
{
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

// The figures of a four-sided plot straight from its readings, as the
// two triangles give them: the corner triangle's angle by the law of
// cosines, the diagonal from it, the area of the lower triangle from two
// sides and the angle between them, the upper one by Heron's formula.
double AngleOf(const SevenReadings& r)
{
    return std::acos((r.partLeft * r.partLeft + r.partBottom * r.partBottom -
                      r.crossPiece * r.crossPiece) /
                     (2.0 * r.partLeft * r.partBottom));
}

double DiagonalOf(const SevenReadings& r)
{
    return std::sqrt(r.left * r.left + r.bottom * r.bottom -
                     2.0 * r.left * r.bottom * std::cos(AngleOf(r)));
}

double AreaOf(const SevenReadings& r)
{
    const double d = DiagonalOf(r);
    const double s = (r.right + r.top + d) / 2.0;
    return r.left * r.bottom * std::sin(AngleOf(r)) / 2.0 +
           std::sqrt(s * (s - r.right) * (s - r.top) * (s - d));
}

// First-order propagation of the readings' covariance D + s·sᵀ through a
// function of them, its derivatives by central differences.
double Propagated(const std::function<double(const SevenReadings&)>& figure,
                  const Eigen::VectorXd& readings)
{
    Eigen::VectorXd gradient(readings.size());
    Eigen::MatrixXd covariance = Eigen::MatrixXd::Zero(readings.size(), readings.size());
    Eigen::VectorXd shared(readings.size());
    for (Eigen::Index i = 0; i < readings.size(); ++i) {
        const double step = 1e-5;
        Eigen::VectorXd up = readings;
        Eigen::VectorXd down = readings;
        up[i] += step;
        down[i] -= step;
        gradient[i] = (figure(FromVector(up)) - figure(FromVector(down))) / (2.0 * step);
        const ObservationUncertainty u = TapeUncertainty(readings[i]);
        covariance(i, i) = u.independent * u.independent;
        shared[i] = u.shared;
    }
    covariance += shared * shared.transpose();
    return std::sqrt(gradient.dot(covariance * gradient));
}

struct PlotCase {
    std::string name;
    PlotShape shape;
    // Added to the true readings: the adjustment must give back the
    // readings, not the truth.
    std::vector<double> errors;
};

void PrintTo(const PlotCase& plotCase, std::ostream* out)
{
    *out << plotCase.name;
}

class SevenReadingsAlone : public testing::TestWithParam<PlotCase> {};

TEST_P(SevenReadingsAlone, GiveTheFiguresOfTheTwoTriangles)
{
    const FourSidedPlot plot =
        MakeFourSidedPlot(GetParam().shape, sevenReadings, GetParam().errors);
    Eigen::VectorXd readings(7);
    for (Eigen::Index i = 0; i < 7; ++i)
        readings[i] = plot.network.Observations()[static_cast<std::size_t>(i)].observed;
    const SevenReadings r = FromVector(readings);

    const AdjustmentOutcome outcome = AdjustNetwork(plot.network);
    const AdjustedNetwork& adjusted = AdjustedOrFail(outcome);

    EXPECT_EQ(adjusted.Redundancy(), 0);
    EXPECT_FALSE(adjusted.Global().has_value());
    for (const AdjustedObservation& o : adjusted.Observations()) {
        EXPECT_NEAR(o.adjusted, o.observed, 1e-9 * o.observed);
        EXPECT_LT(o.reliability.redundancy, 1e-9);
        EXPECT_FALSE(o.test.has_value()) << "an observation nothing controls has no w-test";
    }

    const Estimate area = adjusted.Area(plot.Corners());
    EXPECT_NEAR(area.value, AreaOf(r), 1e-9 * AreaOf(r));
    const double areaUncertainty = Propagated(AreaOf, readings);
    EXPECT_NEAR(area.standardUncertainty, areaUncertainty, 1e-6 * areaUncertainty);

    const Estimate angle = adjusted.Angle(plot.bottomLeft, plot.bottomRight, plot.topLeft);
    EXPECT_NEAR(angle.value, AngleOf(r), 1e-9 * AngleOf(r));
    const double angleUncertainty = Propagated(AngleOf, readings);
    EXPECT_NEAR(angle.standardUncertainty, angleUncertainty, 1e-6 * angleUncertainty);

    const Estimate diagonal = adjusted.Distance(plot.topLeft, plot.bottomRight);
    EXPECT_NEAR(diagonal.value, DiagonalOf(r), 1e-9 * DiagonalOf(r));
    const double diagonalUncertainty = Propagated(DiagonalOf, readings);
    EXPECT_NEAR(diagonal.standardUncertainty, diagonalUncertainty, 1e-6 * diagonalUncertainty);
}

TEST_P(SevenReadingsAlone, PutEachMarkOnItsSideAtItsPartialLength)
{
    const FourSidedPlot plot =
        MakeFourSidedPlot(GetParam().shape, sevenReadings, GetParam().errors);
    const AdjustmentOutcome outcome = AdjustNetwork(plot.network);
    const std::vector<Position>& places = AdjustedOrFail(outcome).Positions();

    const auto across = [&](NodeId mark, NodeId sideEnd) {
        const Position o = places[plot.bottomLeft.index];
        const Position m = places[mark.index];
        const Position e = places[sideEnd.index];
        const double cross = (m.x - o.x) * (e.y - o.y) - (m.y - o.y) * (e.x - o.x);
        return cross / std::hypot(e.x - o.x, e.y - o.y);
    };
    EXPECT_NEAR(across(plot.leftMark, plot.topLeft), 0.0, 1e-12);
    EXPECT_NEAR(across(plot.bottomMark, plot.bottomRight), 0.0, 1e-12);
    const auto fromCorner = [&](NodeId mark) {
        const Position o = places[plot.bottomLeft.index];
        const Position m = places[mark.index];
        return std::hypot(m.x - o.x, m.y - o.y);
    };
    EXPECT_NEAR(fromCorner(plot.leftMark), plot.network.Observations()[4].observed, 1e-9);
    EXPECT_NEAR(fromCorner(plot.bottomMark), plot.network.Observations()[5].observed, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Plots, SevenReadingsAlone,
    testing::Values(PlotCase{"garden", Garden(), {}},
                    PlotCase{"garden_read_with_errors",
                             Garden(),
                             {0.013, -0.008, 0.021, -0.017, 0.004, -0.006, 0.009}},
                    PlotCase{"leaning_and_narrow",
                             ShapeFromReadings(31.2, 18.5, 17.9, 12.8, 6.0, 3.5, 5.2),
                             {}}),
    [](const testing::TestParamInfo<PlotCase>& row) { return row.param.name; });

// One distance read four times, worked by hand. Each reading σ = 1 cm
// independent and s = 4 mm shared, so Qy = σ²·I + s²·J (J all ones). The
// estimate is the mean, 10,01 m; its variance σ²/4 + s² = 4,1e-5 m²
// (the shared error does not average out). The residuals 0,01, −0,01, −0,02,
// 0,02 sum to zero, so J·ê = 0 and Qy⁻¹·ê = ê/σ². Qê = σ²·(I − J/4), hence
// rᵢ = 3/4, M = (I − J/4)/σ², wᵢ = êᵢ/(σ·√(3/4)), ∇̂ᵢ = êᵢ/(3/4).
// T = Σ êᵢ²/σ² = 10 with 3 degrees of freedom: σ̂₀² = 10/3, above the
// χ²(95 %, 3) = 7,815 bound.
TEST(RepeatedDistance, WorkedByHand)
{
    Network network;
    const NodeId a = network.AddPoint({0.0, 0.0});
    const NodeId b = network.AddPoint({9.7, 0.2});
    const double readings[] = {10.02, 10.00, 9.99, 10.03};
    for (double reading : readings)
        network.AddDistance(a, b, reading, {0.01, 0.004});

    const AdjustmentOutcome outcome = AdjustNetwork(network);
    const AdjustedNetwork& adjusted = AdjustedOrFail(outcome);

    const Estimate distance = adjusted.Distance(a, b);
    EXPECT_NEAR(distance.value, 10.01, 1e-12);
    EXPECT_NEAR(distance.standardUncertainty, std::sqrt(4.1e-5), 1e-12);
    ASSERT_TRUE(adjusted.Global().has_value());
    EXPECT_EQ(adjusted.Redundancy(), 3);
    EXPECT_NEAR(adjusted.Global()->VarianceFactor(), 10.0 / 3.0, 1e-9);
    EXPECT_NEAR(adjusted.Global()->criticalValue, 7.8147, 1e-4);
    EXPECT_FALSE(adjusted.Global()->Passes());
    for (std::size_t i = 0; i < 4; ++i) {
        const AdjustedObservation& o = adjusted.Observations()[i];
        const double residual = readings[i] - 10.01;
        EXPECT_NEAR(o.residual, residual, 1e-12);
        EXPECT_NEAR(o.reliability.redundancy, 0.75, 1e-12);
        ASSERT_TRUE(o.test.has_value());
        EXPECT_NEAR(o.test->w, residual / (0.01 * std::sqrt(0.75)), 1e-9);
        EXPECT_NEAR(o.test->estimatedError, residual / 0.75, 1e-12);
        EXPECT_NEAR(o.test->estimatedErrorDeviation, 0.01 / std::sqrt(0.75), 1e-12);
        EXPECT_NEAR(o.test->minimalDetectableBias, 4.13 * 0.01 / std::sqrt(0.75), 1e-12);
    }
}

} // namespace
} // namespace adjustment
