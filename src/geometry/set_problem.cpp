#include "geometry/set_problem.h"

#include "geometry/float_errors.h"
#include "geometry/plot_calculation.h"
#include "geometry/plot_shape.h"
#include "geometry/stable_triangle_area.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace geometry {
namespace {

// The largest area or diagonal whose hundredfold still rounds to a signed
// 64-bit integer.
constexpr Extended largestRoundedFigure =
    static_cast<Extended>(std::numeric_limits<std::int64_t>::max()) / 100.0L;

// Every step that can fail, as the result tab takes them. The angle in
// degrees cannot: it stays within 180.
bool CalculationSucceeds(const Measurements& m)
{
    try {
        const PlotCalculation calculation(m);
        calculation.RoundedDiagonal();
        return true;
    } catch (const FloatError&) {
        return false;
    }
}

// The readings that cannot be held at all, or else the largest by size.
SetProblem TooLarge(const Measurements& m)
{
    SetProblem problem{ProblemReason::TooLarge, {}, std::nullopt};
    for (Reading reading : allReadings)
        if (!std::isfinite(LengthOf(m, reading)))
            problem.readings.push_back({reading, LengthOf(m, reading)});
    if (!problem.readings.empty())
        return problem;
    double largest = 0.0;
    for (Reading reading : allReadings)
        largest = std::max(largest, std::fabs(LengthOf(m, reading)));
    for (Reading reading : allReadings)
        if (std::fabs(LengthOf(m, reading)) == largest)
            problem.readings.push_back({reading, LengthOf(m, reading)});
    return problem;
}

bool AllFinite(const Measurements& m)
{
    return std::all_of(allReadings.begin(), allReadings.end(),
                       [&](Reading reading) { return std::isfinite(LengthOf(m, reading)); });
}

// Why a set that the calculation refuses is impossible, in the order of the
// reasons.
SetProblem ExplainFailure(const Measurements& m)
{
    if (!AllFinite(m))
        return TooLarge(m);
    if (m.partLeft == 0.0 || m.partBottom == 0.0) {
        SetProblem problem{ProblemReason::PartialLengthZero, {}, std::nullopt};
        for (Reading reading : {Reading::PartLeft, Reading::PartBottom})
            if (LengthOf(m, reading) == 0.0)
                problem.readings.push_back({reading, 0.0});
        return problem;
    }
    const std::initializer_list<Reading> corner = {Reading::CrossPiece, Reading::PartLeft,
                                                   Reading::PartBottom};
    const PlotShape shape = ShapeOf(m);
    if (shape.cosine < -1.0L)
        return MakeProblem(ProblemReason::CrossPieceTooLong, m, corner);
    if (shape.cosine > 1.0L)
        return MakeProblem(ProblemReason::CrossPieceTooShort, m, corner);

    const Extended d = shape.diagonal;
    const Extended T = std::fabs(Extended{m.top}), R = std::fabs(Extended{m.right});
    const Extended L = std::fabs(Extended{m.left}), B = std::fabs(Extended{m.bottom});
    const double diagonal = static_cast<double>(d);
    const SetProblem tooShort = MakeProblem(ProblemReason::SidesTooShortToReach, m,
                                            {Reading::Top, Reading::Right}, diagonal);
    const SetProblem tooLong =
        MakeProblem(ProblemReason::SidesTooLongToMeet, m, {Reading::Top, Reading::Right}, diagonal);
    // How far each triangle is from failing to close; negative where it fails.
    const Extended reach = (T + R) - d;
    const Extended meet = d - std::fabs(T - R);
    if (reach < 0.0L)
        return tooShort;
    if (meet < 0.0L)
        return tooLong;

    const Extended area =
        StableTriangleArea(L, B, d).value_or(0.0L) + StableTriangleArea(T, R, d).value_or(0.0L);
    if (!(area < largestRoundedFigure) || !(d < largestRoundedFigure))
        return TooLarge(m);

    // Left to rounding at the edge of a flat triangle: the nearest edge.
    const Extended lower = std::min((L + B) - d, d - std::fabs(L - B));
    if (lower < std::min(reach, meet))
        return MakeProblem(ProblemReason::LowerTriangleCannotClose, m,
                           {Reading::Left, Reading::Bottom}, diagonal);
    return reach < meet ? tooShort : tooLong;
}

} // namespace

SetProblem MakeProblem(ProblemReason reason, const Measurements& m,
                       std::initializer_list<Reading> readings, std::optional<double> diagonal)
{
    SetProblem problem{reason, {}, diagonal};
    for (Reading reading : readings)
        problem.readings.push_back({reading, LengthOf(m, reading)});
    return problem;
}

std::optional<SetProblem> FindCalculationProblem(const Measurements& m)
{
    if (CalculationSucceeds(m))
        return std::nullopt;
    return ExplainFailure(m);
}

std::vector<ReadingLength> NegativeReadings(const Measurements& m)
{
    std::vector<ReadingLength> negative;
    for (Reading reading : allReadings)
        if (LengthOf(m, reading) < 0.0)
            negative.push_back({reading, LengthOf(m, reading)});
    return negative;
}

} // namespace geometry
