#include "accuracy/uncertainty_propagation.h"
#include "geometry/plot_calculation.h"

#include "accuracy_fixtures.h"
#include "support/print_measurements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <random>
#include <string>

namespace accuracy {
namespace {

double ShareOf(const PropagatedFigures& f, std::optional<geometry::Reading> reading)
{
    for (const AreaContribution& c : f.contributions)
        if (c.reading == reading)
            return c.share;
    ADD_FAILURE() << "no contribution";
    return 0.0;
}

// The worked example, by hand.
// Class III ("unbekannt"): a = 0.6 mm, b = 0.4 mm per started metre, handling 0.01 m.
// Independent per reading: √((0.0006/√3)² + 0.01²) = √(1.2e-7 + 1e-4) = 0.0100060 m.
// Shared (the tape's length error): 0.0004·⌈L⌉/√3 = 0.0046188 m for 20 m,
// 0.0023094 m for 10 m, 0.0034641 m for 14.14 m (15 started metres).
//
// Angle: cos α = (100 + 100 − 199.9396)/200 = 0.000302, α = 89.9827°.
// ∂α/∂p = ∂α/∂u = −(p² − u² + q²)/(2p²u·sin α) = −199.94/2000 = −0.09997 /m,
// ∂α/∂q = q/(p·u·sin α) = 0.1414 /m.
// u²(α) = (2·0.09997² + 0.1414²)·0.010006² + (−2·0.09997·0.0023094 + 0.1414·0.0034641)²
//       = 4.0030e-6 + 7.9e-10, u(α) = 0.0020007 rad = 0.1146°.
//
// Diagonal: d = √(800·(1 − 0.000302)) = 28.2800 m; ∂d/∂L = ∂d/∂B = (20 − 20·0.000302)/d
// = 0.70700; ∂d/∂α = L·B·sin α/d = 14.144 m/rad.
// Independent: 2·0.707²·1.0012e-4 + 14.144²·4.0030e-6 = 1.0009e-4 + 8.0080e-4;
// shared: (2·0.707·0.0046188 + 14.144·2.8e-5)² = 0.006927² = 4.80e-5;
// u²(d) = 9.489e-4, u(d) = 0.03080 m.
//
// Area: at a right angle the area hardly moves with α (∂A/∂α ≈ 0.12 m²/rad), so the
// corner triangle adds nothing worth naming; each side's derivative is half the side
// beside it, 10 m. Independent: 4·(10·0.010006)² = 0.040048; shared: all four sides
// stretch together, (4·10·0.0046188)² = 0.18475² = 0.034133. u²(A) = 0.074181,
// u(A) = 0.27236 m². Shares: the tape 0.034133/0.074181 = 46.0 %, each side 13.5 %.
TEST(PropagateUncertainty, WorkedExampleByHand)
{
    const PropagatedFigures f = Propagated(startValues, unknownTape);

    EXPECT_NEAR(f.area.value, 400.0, 1e-4);
    EXPECT_NEAR(f.area.uncertainty, 0.27236, 2e-5);
    EXPECT_NEAR(f.angleDegrees.value, 89.9827, 1e-4);
    EXPECT_NEAR(f.angleDegrees.uncertainty, 0.1146, 1e-4);
    EXPECT_NEAR(f.diagonal.value, 28.2800, 1e-4);
    EXPECT_NEAR(f.diagonal.uncertainty, 0.03080, 1e-5);
    EXPECT_FALSE(f.AngleTooUncertain());

    ASSERT_EQ(f.contributions.size(), 8u);
    EXPECT_EQ(f.contributions.front().reading, std::nullopt);
    EXPECT_NEAR(ShareOf(f, std::nullopt), 0.460, 1e-3);
    for (geometry::Reading side : {geometry::Reading::Left, geometry::Reading::Right,
                                   geometry::Reading::Top, geometry::Reading::Bottom})
        EXPECT_NEAR(ShareOf(f, side), 0.135, 1e-3);
    for (geometry::Reading part : {geometry::Reading::PartLeft, geometry::Reading::PartBottom,
                                   geometry::Reading::CrossPiece})
        EXPECT_LT(ShareOf(f, part), 1e-5);
    double total = 0.0;
    for (const AreaContribution& c : f.contributions)
        total += c.share;
    EXPECT_NEAR(total, 1.0, 1e-12);
    for (std::size_t i = 1; i < f.contributions.size(); ++i)
        EXPECT_GE(f.contributions[i - 1].share, f.contributions[i].share);
}

// The figures by the plain formulas of the calculation (law of cosines,
// Heron), unrounded: the reference the analytic derivatives must match.
struct PlainFigures {
    double area;
    double angle; // degrees
    double diagonal;
};

PlainFigures Plain(const geometry::Measurements& m)
{
    const long double L = m.left, R = m.right, T = m.top, B = m.bottom;
    const long double p = m.partLeft, u = m.partBottom, q = m.crossPiece;
    const long double c = (p * p + u * u - q * q) / (2 * p * u);
    const long double d = std::sqrt(L * L + B * B - 2 * L * B * c);
    auto heron = [](long double a, long double b, long double e) {
        const long double s = (a + b + e) / 2;
        return std::sqrt(s * (s - a) * (s - b) * (s - e));
    };
    return {static_cast<double>(heron(L, B, d) + heron(T, R, d)),
            static_cast<double>(std::acos(c) * 180 / std::numbers::pi_v<long double>),
            static_cast<double>(d)};
}

struct TablePlot {
    std::string name;
    geometry::Measurements m;
};

void PrintTo(const TablePlot& plot, std::ostream* out)
{
    *out << plot.name << " ";
    PrintTo(plot.m, out);
}

class PropagationTable : public testing::TestWithParam<TablePlot> {};

// Variance of one figure: each reading's independent error, and the tape's
// error that adds up over all readings before it is squared.
class Variance {
public:
    void Add(double derivative, const ReadingUncertainty& u)
    {
        independent_ += derivative * u.independent * derivative * u.independent;
        shared_ += derivative * u.shared;
    }
    double Uncertainty() const { return std::sqrt(independent_ + shared_ * shared_); }

private:
    double independent_ = 0.0;
    double shared_ = 0.0;
};

// Each figure's uncertainty from central differences of the plain formulas:
// the propagation's closed-form derivatives must give the same.
TEST_P(PropagationTable, AgreesWithNumericDerivativesOfThePlainFormulas)
{
    const geometry::Measurements& m = GetParam().m;
    const TapeModel tape{TapeClass::II, 0.01};
    const PropagatedFigures f = Propagated(m, tape);

    const PlainFigures plain = Plain(m);
    EXPECT_NEAR(f.area.value, plain.area, 1e-9 * plain.area);
    EXPECT_NEAR(f.diagonal.value, plain.diagonal, 1e-9 * plain.diagonal);
    EXPECT_NEAR(f.angleDegrees.value, plain.angle, 1e-7);
    EXPECT_NEAR(f.area.value, geometry::PlotCalculation(m).Area(), 0.005 + 1e-12 * plain.area);

    Variance area, angle, diagonal;
    for (geometry::Reading reading : geometry::allReadings) {
        const double x = geometry::LengthOf(m, reading);
        const double h = 1e-6 * std::fabs(x);
        const PlainFigures up = Plain(geometry::WithLength(m, reading, x + h));
        const PlainFigures down = Plain(geometry::WithLength(m, reading, x - h));
        const ReadingUncertainty u = tape.UncertaintyOf(x);
        area.Add((up.area - down.area) / (2 * h), u);
        angle.Add((up.angle - down.angle) / (2 * h), u);
        diagonal.Add((up.diagonal - down.diagonal) / (2 * h), u);
    }
    for (const auto& [propagated, numeric] :
         {std::pair{f.area, area}, std::pair{f.angleDegrees, angle},
          std::pair{f.diagonal, diagonal}})
        EXPECT_NEAR(propagated.uncertainty, numeric.Uncertainty(), 1e-5 * numeric.Uncertainty());
}

INSTANTIATE_TEST_SUITE_P(
    Plots, PropagationTable,
    testing::Values(TablePlot{"start_values", startValues},
                    TablePlot{"asymmetric", Plot(22, 17, 24, 19, 5, 4, 6)},
                    TablePlot{"rectangle_4_by_3", Plot(3, 3, 4, 4, 3, 4, 5)},
                    TablePlot{"obtuse_corner", Plot(30, 25, 40, 35, 3, 3, 5)},
                    TablePlot{"acute_corner", Plot(50, 30, 45, 60, 5, 5, 3)},
                    TablePlot{"long_narrow_plot", Plot(8, 9, 120, 118, 4, 4, 5.6)},
                    TablePlot{"large_estate", Plot(480, 510, 620, 590, 20, 20, 27.5)},
                    TablePlot{"small_garden_bed", Plot(1.2, 1.1, 2.3, 2.4, 0.5, 0.5, 0.7)},
                    // Needles: a corner triangle of 0.3°, and top and right
                    // that only just reach across the diagonal.
                    TablePlot{"needle_corner_triangle", Plot(20, 20, 20, 20, 10, 10, 0.05)},
                    TablePlot{"needle_upper_triangle", Plot(20, 14.2, 14.2, 20, 3, 4, 5)}),
    [](const testing::TestParamInfo<TablePlot>& plot) { return plot.param.name; });

// A draw of the errors the model describes: per reading a uniform error
// within ±a and a normal handling error, and one uniform stretch of the tape
// within ±b per started metre that every reading shares.
class ModelDraws {
public:
    ModelDraws(const geometry::Measurements& m, const TapeModel& tape) : m_(m), tape_(tape) {}

    geometry::Measurements Next()
    {
        const TapeClassLimits limits = LimitsOf(tape_.tapeClass);
        const double stretch = Uniform(limits.perMetre);
        geometry::Measurements drawn = m_;
        for (geometry::Reading reading : geometry::allReadings) {
            const double x = geometry::LengthOf(m_, reading);
            const double error = Uniform(limits.fixed) + handling_(engine_) * tape_.handling +
                                 stretch * std::ceil(std::fabs(x));
            drawn = geometry::WithLength(drawn, reading, x + error);
        }
        return drawn;
    }

private:
    double Uniform(double limit) { return (2.0 * unit_(engine_) - 1.0) * limit; }

    geometry::Measurements m_;
    TapeModel tape_;
    std::mt19937_64 engine_{20261217};
    std::uniform_real_distribution<double> unit_{0.0, 1.0};
    std::normal_distribution<double> handling_{0.0, 1.0};
};

struct MonteCarloPlot {
    std::string name;
    geometry::Measurements m;
    TapeModel tape;
};

void PrintTo(const MonteCarloPlot& plot, std::ostream* out)
{
    *out << plot.name << " ";
    PrintTo(plot.m, out);
    *out << ", handling " << plot.tape.handling;
}

class MonteCarlo : public testing::TestWithParam<MonteCarloPlot> {};

// 100,000 sets drawn from the model, the area computed by the plain
// formulas: the sampled standard deviation must agree with the propagated
// one within 5 %.
TEST_P(MonteCarlo, PropagatedAreaUncertaintyMatchesTheSampledOne)
{
    const MonteCarloPlot& plot = GetParam();
    const double propagated = Propagated(plot.m, plot.tape).area.uncertainty;
    ModelDraws draws(plot.m, plot.tape);
    constexpr int count = 100000;
    long double sum = 0, sumOfSquares = 0;
    const double centre = Plain(plot.m).area;
    for (int i = 0; i < count; ++i) {
        const double deviation = Plain(draws.Next()).area - centre;
        ASSERT_TRUE(std::isfinite(deviation));
        sum += deviation;
        sumOfSquares += deviation * deviation;
    }
    const long double mean = sum / count;
    const double sampled = static_cast<double>(std::sqrt(sumOfSquares / count - mean * mean));
    EXPECT_NEAR(propagated, sampled, 0.05 * sampled);
}

INSTANTIATE_TEST_SUITE_P(
    WellShapedTriangles, MonteCarlo,
    testing::Values(MonteCarloPlot{"worked_example", startValues, unknownTape},
                    MonteCarloPlot{"asymmetric", Plot(22, 17, 24, 19, 5, 4, 6), unknownTape},
                    MonteCarloPlot{
                        "obtuse_class_I", Plot(30, 25, 40, 35, 3, 3, 5), {TapeClass::I, 0.005}},
                    MonteCarloPlot{"large_estate_class_II",
                                   Plot(480, 510, 620, 590, 20, 20, 27.5),
                                   {TapeClass::II, 0.02}}),
    [](const testing::TestParamInfo<MonteCarloPlot>& plot) { return plot.param.name; });

TEST(PropagateUncertainty, WarnsWhenTheCornerTriangleSwingsTheAngle)
{
    // Partial lengths of 0.5 m: 1 cm on the cross piece turns the angle by
    // about a degree.
    const PropagatedFigures small = Propagated(Plot(20, 20, 20, 20, 0.5, 0.5, 0.7071), unknownTape);
    EXPECT_GT(small.angleDegrees.uncertainty, angleWarningDegrees);
    EXPECT_TRUE(small.AngleTooUncertain());
    // The same angle from 10 m partial lengths stays well below the limit.
    EXPECT_FALSE(Propagated(startValues, unknownTape).AngleTooUncertain());
}

struct DegenerateCase {
    const char* name;
    geometry::Measurements m;
    ProblemReason reason;
};

TEST(PropagateUncertainty, GivesAReasonWhereTheDerivativesDoNotExist)
{
    const DegenerateCase cases[] = {
        {"flat corner triangle, q = |p - u|", Plot(20, 20, 20, 30, 10, 4, 6),
         ProblemReason::FlatCornerTriangle},
        {"flat corner triangle, q = p + u", Plot(20, 20, 20, 20, 3, 4, 7),
         ProblemReason::FlatCornerTriangle},
        {"top and right just reach", Plot(3, 2, 3, 4, 3, 4, 5), ProblemReason::FlatUpperTriangle},
        {"left and bottom 0", Plot(0, 20, 20, 0, 3, 4, 5), ProblemReason::ZeroDiagonal},
        {"impossible set", Plot(20, 20, 20, 20, 10, 10, 25), ProblemReason::CrossPieceTooLong},
        {"partial lengths near the smallest doubles",
         Plot(20, 20, 20, 20, 1e-310, 1e-310, 1.4e-310), ProblemReason::TooLarge},
    };
    for (const DegenerateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = PropagateUncertainty(c.m, unknownTape);
        ASSERT_TRUE(std::holds_alternative<SetProblem>(result));
        EXPECT_EQ(std::get<SetProblem>(result).reason, c.reason);
    }
}

// Found by fuzzing: partial lengths near the smallest doubles and a tiny
// handling error give an uncertainty just inside the double range, whose
// 95 % range (2u) is not.
TEST(PropagateUncertainty, ARangeBeyondTheDoubleRangeIsTooLarge)
{
    const geometry::Measurements m =
        Plot(22, 21.25, 24, 19, 3.48686348371414e-310, 3.4885610803469e-310, 3.48750008245143e-310);
    const TapeModel tape{TapeClass::II, 1.80092e-307};
    const auto result = PropagateUncertainty(m, tape);
    ASSERT_TRUE(std::holds_alternative<SetProblem>(result));
    EXPECT_EQ(std::get<SetProblem>(result).reason, ProblemReason::TooLarge);
}

// Needles and odd sizes: whatever comes out is a number or a reason.
TEST(PropagateUncertainty, NeverGivesNaN)
{
    const geometry::Measurements plots[] = {
        Plot(20, 20, 20, 20, 10, 10, 19.9999999),
        Plot(20, 20, 20, 20, 10, 10, 1e-7),
        Plot(1e-6, 1e-6, 1e-6, 1e-6, 1e-6, 1e-6, 1.4e-6),
        Plot(1e6, 1e6, 1e6, 1e6, 10, 10, 14.14),
        Plot(-20, 20, 20, -20, 10, 10, 14.14),
        Plot(20, 20, 20, 20, -10, 10, 14.14),
        Plot(1e200, 1e200, 1e200, 1e200, 3, 4, 5),
        Plot(20, 20, 20, 20, 1e-300, 1e-300, 1e-300),
    };
    for (const geometry::Measurements& m : plots) {
        const auto result = PropagateUncertainty(m, unknownTape);
        if (const auto* f = std::get_if<PropagatedFigures>(&result))
            for (const Estimate& e : {f->area, f->angleDegrees, f->diagonal}) {
                EXPECT_TRUE(std::isfinite(e.value));
                EXPECT_TRUE(std::isfinite(e.uncertainty));
            }
    }
}

} // namespace
} // namespace accuracy
