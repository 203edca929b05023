/*
 * Finds why the plot calculation refuses a measurement set. FindCalculationProblem first runs the
 * calculation as the result tab does. Only when that throws FloatError does ExplainFailure test
 * the reasons in their declared order and name the first that holds: readings that are not finite,
 * zero partial lengths, a corner triangle that cannot close, top and right that cannot close on
 * the diagonal, figures beyond the rounded range, and finally a lower triangle lost to rounding.
 * MakeProblem attaches the set's lengths to a reason.
 */
#include "accuracy/set_problem.h"

#include "accuracy/plot_shape.h"
#include "accuracy/stable_triangle_area.h"
#include "geometry/float_errors.h"
#include "geometry/plot_calculation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace accuracy {
namespace {

// The largest area or diagonal whose hundredfold still rounds to a signed
// 64-bit integer.
constexpr geometry::Extended largestRoundedFigure =
    static_cast<geometry::Extended>(std::numeric_limits<std::int64_t>::max()) / 100.0L;

// Every step that can fail, as the result tab takes them. The angle in
// degrees cannot: it stays within 180.
bool CalculationSucceeds(const geometry::Measurements& m)
{
    // Only FloatError counts as a refusal; any other exception leaves this function.
    try {
        const geometry::PlotCalculation calculation(m);
        calculation.RoundedDiagonal();
        return true;
    } catch (const geometry::FloatError&) {
        return false;
    }
}

// The readings that cannot be held at all, or else the largest by size.
SetProblem TooLarge(const geometry::Measurements& m)
{
    // Readings that are not finite are listed first. Only when there are none are the readings of
    // largest size listed, all of them on a tie. Example: left −500 and bottom 500 are both
    // listed.
    SetProblem problem{ProblemReason::TooLarge, {}, std::nullopt};
    for (geometry::Reading reading : geometry::allReadings)
        if (!std::isfinite(geometry::LengthOf(m, reading)))
            problem.readings.push_back({reading, geometry::LengthOf(m, reading)});
    if (!problem.readings.empty())
        return problem;
    // The maximum starts at 0, so a set of all zeros lists every reading.
    double largest = 0.0;
    for (geometry::Reading reading : geometry::allReadings)
        largest = std::max(largest, std::fabs(geometry::LengthOf(m, reading)));
    for (geometry::Reading reading : geometry::allReadings)
        if (std::fabs(geometry::LengthOf(m, reading)) == largest)
            problem.readings.push_back({reading, geometry::LengthOf(m, reading)});
    return problem;
}

bool AllFinite(const geometry::Measurements& m)
{
    return std::all_of(
        geometry::allReadings.begin(), geometry::allReadings.end(),
        [&](geometry::Reading reading) { return std::isfinite(geometry::LengthOf(m, reading)); });
}

// Why a set that the calculation refuses is impossible, in the order of the
// reasons.
SetProblem ExplainFailure(const geometry::Measurements& m)
{
    if (!AllFinite(m))
        return TooLarge(m);
    // This test comes before ShapeOf, which divides by the product of the partial lengths.
    if (m.partLeft == 0.0 || m.partBottom == 0.0) {
        SetProblem problem{ProblemReason::PartialLengthZero, {}, std::nullopt};
        for (geometry::Reading reading :
             {geometry::Reading::PartLeft, geometry::Reading::PartBottom})
            if (geometry::LengthOf(m, reading) == 0.0)
                problem.readings.push_back({reading, 0.0});
        return problem;
    }
    const std::initializer_list<geometry::Reading> corner = {
        geometry::Reading::CrossPiece, geometry::Reading::PartLeft, geometry::Reading::PartBottom};
    const PlotShape shape = ShapeOf(m);
    // Example: p=3, u=4, q=8 give cos α = (9+16−64)/24 ≈ −1.63, a cross piece too long to close.
    if (shape.cosine < -1.0L)
        return MakeProblem(ProblemReason::CrossPieceTooLong, m, corner);
    if (shape.cosine > 1.0L)
        return MakeProblem(ProblemReason::CrossPieceTooShort, m, corner);

    const geometry::Extended d = shape.diagonal;
    const geometry::Extended T = std::fabs(geometry::Extended{m.top}),
                             R = std::fabs(geometry::Extended{m.right});
    const geometry::Extended L = std::fabs(geometry::Extended{m.left}),
                             B = std::fabs(geometry::Extended{m.bottom});
    const double diagonal = static_cast<double>(d);
    // Both problems are built here because either one can also be the final fallback.
    const SetProblem tooShort =
        MakeProblem(ProblemReason::SidesTooShortToReach, m,
                    {geometry::Reading::Top, geometry::Reading::Right}, diagonal);
    const SetProblem tooLong =
        MakeProblem(ProblemReason::SidesTooLongToMeet, m,
                    {geometry::Reading::Top, geometry::Reading::Right}, diagonal);
    // How far each triangle is from failing to close; negative where it fails.
    const geometry::Extended reach = (T + R) - d;
    const geometry::Extended meet = d - std::fabs(T - R);
    if (reach < 0.0L)
        return tooShort;
    if (meet < 0.0L)
        return tooLong;

    const geometry::Extended area =
        StableTriangleArea(L, B, d).value_or(0.0L) + StableTriangleArea(T, R, d).value_or(0.0L);
    // The test is written as !(x < limit) so that an infinite or NaN figure also counts as too
    // large.
    if (!(area < largestRoundedFigure) || !(d < largestRoundedFigure))
        return TooLarge(m);

    // Left to rounding at the edge of a flat triangle: the nearest edge.
    const geometry::Extended lower = std::min((L + B) - d, d - std::fabs(L - B));
    if (lower < std::min(reach, meet))
        return MakeProblem(ProblemReason::LowerTriangleCannotClose, m,
                           {geometry::Reading::Left, geometry::Reading::Bottom}, diagonal);
    // Otherwise the upper triangle's nearer edge decides between the two reasons.
    return reach < meet ? tooShort : tooLong;
}

} // namespace

SetProblem MakeProblem(ProblemReason reason, const geometry::Measurements& m,
                       std::initializer_list<geometry::Reading> readings,
                       std::optional<double> diagonal)
{
    // Readings are recorded in the order given, each with its length in the set.
    SetProblem problem{reason, {}, diagonal};
    for (geometry::Reading reading : readings)
        problem.readings.push_back({reading, geometry::LengthOf(m, reading)});
    return problem;
}

std::optional<SetProblem> FindCalculationProblem(const geometry::Measurements& m)
{
    // ExplainFailure runs only for a set the calculation has already refused, so its last branch
    // always names some reason.
    if (CalculationSucceeds(m))
        return std::nullopt;
    return ExplainFailure(m);
}

// A NaN or a −0.0 reading is not below 0, so neither is listed.
std::vector<geometry::ReadingLength> NegativeReadings(const geometry::Measurements& m)
{
    std::vector<geometry::ReadingLength> negative;
    for (geometry::Reading reading : geometry::allReadings)
        if (geometry::LengthOf(m, reading) < 0.0)
            negative.push_back({reading, geometry::LengthOf(m, reading)});
    return negative;
}

} // namespace accuracy
