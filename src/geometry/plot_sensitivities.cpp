/*
 * Computes the unrounded angle, diagonal and area with their partial derivatives by all seven
 * readings, after first returning any problem FindCalculationProblem finds. The derivatives chain
 * together: the corner readings move the angle, the angle and Left and Bottom move the diagonal,
 * and the area follows both the lower triangle and the upper triangle's dependence on the
 * diagonal. Sides enter the area as absolute lengths, so the area derivatives by the sides carry
 * each reading's sign.
 */
#include "geometry/plot_sensitivities.h"

#include "geometry/plot_shape.h"
#include "geometry/reading.h"
#include "geometry/stable_triangle_area.h"

#include <cmath>

namespace geometry {
namespace {

constexpr std::size_t Index(Reading reading)
{
    return static_cast<std::size_t>(reading);
}

Extended Sign(Extended x)
{
    // Zero counts as positive, so a zero reading takes the derivative on the positive side of its
    // absolute value.
    return x < 0.0L ? -1.0L : 1.0L;
}

// ∂A/∂a of a triangle's area A by its side a, the others b and c:
// a·(b² + c² − a²) / (8·A).
Extended AreaBySide(Extended a, Extended b, Extended c, Extended area)
{
    return a * ((b * b + c * c) - a * a) / (8.0L * area);
}

} // namespace

std::variant<PlotSensitivities, SetProblem> SensitivitiesOf(const Measurements& m)
{
    if (std::optional<SetProblem> problem = FindCalculationProblem(m))
        return *problem;

    const Extended L = m.left, B = m.bottom, T = m.top, R = m.right;
    const Extended p = m.partLeft, u = m.partBottom, q = m.crossPiece;
    const PlotShape shape = ShapeOf(m);
    const Extended cosine = shape.cosine, sine = shape.sine, d = shape.diagonal;
    // Every angle derivative divides by the sine; the negated test also turns a NaN sine away.
    if (!(sine > 0.0L))
        return MakeProblem(ProblemReason::FlatCornerTriangle, m,
                           {Reading::CrossPiece, Reading::PartLeft, Reading::PartBottom});
    // Every diagonal derivative divides by d.
    if (!(d > 0.0L))
        return MakeProblem(ProblemReason::ZeroDiagonal, m, {Reading::Left, Reading::Bottom});
    // AreaBySide divides by this area, so a flat upper triangle has no derivative; value_or turns
    // a refused triangle into the same problem.
    const Extended upper = StableTriangleArea(T, R, d).value_or(0.0L);
    if (!(upper > 0.0L))
        return MakeProblem(ProblemReason::FlatUpperTriangle, m, {Reading::Top, Reading::Right},
                           static_cast<double>(d));

    // The angle: cos α = (p² + u² − q²) / (2·p·u), so ∂α/∂x = −(∂cos α/∂x) / sin α.
    PlotSensitivities s;
    s.angle.value = std::atan2(sine, cosine);
    auto& angleBy = s.angle.byReading;
    angleBy[Index(Reading::PartLeft)] = -((p * p - u * u) + q * q) / ((2.0L * p * p) * u * sine);
    angleBy[Index(Reading::PartBottom)] = -((u * u - p * p) + q * q) / ((2.0L * p) * u * u * sine);
    angleBy[Index(Reading::CrossPiece)] = q / (p * u * sine);

    // The diagonal: d² = L² + B² − 2·L·B·cos α.
    s.diagonal.value = d;
    // ∂d/∂α, from differentiating d² = L² + B² − 2·L·B·cos α: 2d·∂d = 2·L·B·sin α·∂α.
    const Extended diagonalByAngle = L * B * sine / d;
    auto& diagonalBy = s.diagonal.byReading;
    diagonalBy[Index(Reading::Left)] = (L - B * cosine) / d;
    diagonalBy[Index(Reading::Bottom)] = (B - L * cosine) / d;
    for (Reading reading : {Reading::PartLeft, Reading::PartBottom, Reading::CrossPiece})
        diagonalBy[Index(reading)] = diagonalByAngle * angleBy[Index(reading)];

    // The area: ½·|L|·|B|·sin α below the diagonal, Heron's triangle above it.
    const Extended absL = std::fabs(L), absB = std::fabs(B), absT = std::fabs(T),
                   absR = std::fabs(R);
    const Extended lower = absL * absB * sine / 2.0L;
    s.area.value = lower + upper;
    const Extended upperByDiagonal = AreaBySide(d, absT, absR, upper);
    // The angle moves the area through the lower triangle and through the diagonal that the upper
    // triangle rests on.
    const Extended areaByAngle = absL * absB * cosine / 2.0L + upperByDiagonal * diagonalByAngle;
    auto& areaBy = s.area.byReading;
    // Top and Right touch only the upper triangle; Sign turns the derivative by |T| or |R| into
    // one by the reading itself.
    areaBy[Index(Reading::Top)] = Sign(T) * AreaBySide(absT, absR, d, upper);
    areaBy[Index(Reading::Right)] = Sign(R) * AreaBySide(absR, absT, d, upper);
    // Left and Bottom change the lower triangle directly and the upper one through the diagonal.
    areaBy[Index(Reading::Left)] =
        Sign(L) * absB * sine / 2.0L + upperByDiagonal * diagonalBy[Index(Reading::Left)];
    areaBy[Index(Reading::Bottom)] =
        Sign(B) * absL * sine / 2.0L + upperByDiagonal * diagonalBy[Index(Reading::Bottom)];
    for (Reading reading : {Reading::PartLeft, Reading::PartBottom, Reading::CrossPiece})
        areaBy[Index(reading)] = areaByAngle * angleBy[Index(reading)];
    return s;
}

} // namespace geometry
