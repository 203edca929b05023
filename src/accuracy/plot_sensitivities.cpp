/*
 * Differentiates the plot's area, angle and diagonal by each of the seven readings in closed form.
 * Sets the calculation refuses get its reason. Sets where a derivative would divide by zero also
 * get a reason: a zero sine, a zero diagonal or a flat upper triangle. The angle's derivatives
 * come first, the diagonal's reuse them by the chain rule, and the area's reuse both.
 */
#include "accuracy/plot_sensitivities.h"

#include "accuracy/plot_shape.h"
#include "accuracy/stable_triangle_area.h"
#include "geometry/reading.h"

#include <cmath>

namespace accuracy {
namespace {

// A reading's position in byReading is its enumerator's value.
constexpr std::size_t Index(geometry::Reading reading)
{
    return static_cast<std::size_t>(reading);
}

// Zero counts as positive, so a zero reading takes the + branch of the derivative of its size.
geometry::Extended Sign(geometry::Extended x)
{
    return x < 0.0L ? -1.0L : 1.0L;
}

// ∂A/∂a of a triangle's area A by its side a, the others b and c:
// a·(b² + c² − a²) / (8·A).
geometry::Extended AreaBySide(geometry::Extended a, geometry::Extended b, geometry::Extended c,
                              geometry::Extended area)
{
    // Example: sides a=3, b=4, c=5 with area 6 give 3·(16+25−9)/48 = 2. For a=5 the bracket is 0,
    // so the area is stationary in the longest side of a right triangle.
    return a * ((b * b + c * c) - a * a) / (8.0L * area);
}

} // namespace

std::variant<PlotSensitivities, SetProblem> SensitivitiesOf(const geometry::Measurements& m)
{
    if (std::optional<SetProblem> problem = FindCalculationProblem(m))
        return *problem;

    const geometry::Extended L = m.left, B = m.bottom, T = m.top, R = m.right;
    const geometry::Extended p = m.partLeft, u = m.partBottom, q = m.crossPiece;
    const PlotShape shape = ShapeOf(m);
    const geometry::Extended cosine = shape.cosine, sine = shape.sine, d = shape.diagonal;
    // The checks follow the divisors below: the angle derivatives divide by sine, the diagonal's
    // by d, and the upper triangle's by its area.
    if (!(sine > 0.0L))
        return MakeProblem(ProblemReason::FlatCornerTriangle, m,
                           {geometry::Reading::CrossPiece, geometry::Reading::PartLeft,
                            geometry::Reading::PartBottom});
    if (!(d > 0.0L))
        return MakeProblem(ProblemReason::ZeroDiagonal, m,
                           {geometry::Reading::Left, geometry::Reading::Bottom});
    const geometry::Extended upper = StableTriangleArea(T, R, d).value_or(0.0L);
    if (!(upper > 0.0L))
        return MakeProblem(ProblemReason::FlatUpperTriangle, m,
                           {geometry::Reading::Top, geometry::Reading::Right},
                           static_cast<double>(d));

    // The angle: cos α = (p² + u² − q²) / (2·p·u), so ∂α/∂x = −(∂cos α/∂x) / sin α.
    PlotSensitivities s;
    s.angle.value = std::atan2(sine, cosine);
    auto& angleBy = s.angle.byReading;
    angleBy[Index(geometry::Reading::PartLeft)] =
        -((p * p - u * u) + q * q) / ((2.0L * p * p) * u * sine);
    angleBy[Index(geometry::Reading::PartBottom)] =
        -((u * u - p * p) + q * q) / ((2.0L * p) * u * u * sine);
    angleBy[Index(geometry::Reading::CrossPiece)] = q / (p * u * sine);

    // The diagonal: d² = L² + B² − 2·L·B·cos α.
    s.diagonal.value = d;
    // From d² = L² + B² − 2·L·B·cos α, ∂d/∂α = L·B·sin α / d. The partial lengths and the cross
    // piece reach the diagonal only through this term.
    const geometry::Extended diagonalByAngle = L * B * sine / d;
    auto& diagonalBy = s.diagonal.byReading;
    diagonalBy[Index(geometry::Reading::Left)] = (L - B * cosine) / d;
    diagonalBy[Index(geometry::Reading::Bottom)] = (B - L * cosine) / d;
    for (geometry::Reading reading : {geometry::Reading::PartLeft, geometry::Reading::PartBottom,
                                      geometry::Reading::CrossPiece})
        diagonalBy[Index(reading)] = diagonalByAngle * angleBy[Index(reading)];

    // The area: ½·|L|·|B|·sin α below the diagonal, Heron's triangle above it.
    const geometry::Extended absL = std::fabs(L), absB = std::fabs(B), absT = std::fabs(T),
                             absR = std::fabs(R);
    // The area uses the sizes of the sides, so each derivative by a signed reading below
    // multiplies by that reading's Sign.
    const geometry::Extended lower = absL * absB * sine / 2.0L;
    s.area.value = lower + upper;
    const geometry::Extended upperByDiagonal = AreaBySide(d, absT, absR, upper);
    // The angle moves the lower triangle directly through ½·|L|·|B|·cos α, and the upper one only
    // through the diagonal.
    const geometry::Extended areaByAngle =
        absL * absB * cosine / 2.0L + upperByDiagonal * diagonalByAngle;
    auto& areaBy = s.area.byReading;
    areaBy[Index(geometry::Reading::Top)] = Sign(T) * AreaBySide(absT, absR, d, upper);
    areaBy[Index(geometry::Reading::Right)] = Sign(R) * AreaBySide(absR, absT, d, upper);
    // Left and bottom change both the lower triangle itself and, through the diagonal, the upper
    // one.
    areaBy[Index(geometry::Reading::Left)] =
        Sign(L) * absB * sine / 2.0L + upperByDiagonal * diagonalBy[Index(geometry::Reading::Left)];
    areaBy[Index(geometry::Reading::Bottom)] =
        Sign(B) * absL * sine / 2.0L +
        upperByDiagonal * diagonalBy[Index(geometry::Reading::Bottom)];
    for (geometry::Reading reading : {geometry::Reading::PartLeft, geometry::Reading::PartBottom,
                                      geometry::Reading::CrossPiece})
        areaBy[Index(reading)] = areaByAngle * angleBy[Index(reading)];
    return s;
}

} // namespace accuracy
