#include "accuracy/plot_shape.h"

#include "accuracy/stable_triangle_area.h"

#include <algorithm>
#include <cmath>

namespace accuracy {

PlotShape ShapeOf(const geometry::Measurements& m)
{
    const geometry::Extended L = m.left, B = m.bottom;
    const geometry::Extended p = m.partLeft, u = m.partBottom, q = m.crossPiece;
    PlotShape shape;
    shape.cosine = ((p * p + u * u) - q * q) / ((2.0L * p) * u);
    if (!(std::fabs(shape.cosine) <= 1.0L))
        return shape;
    // sin α = 2K / |p·u| with K the corner triangle's area.
    shape.sine = 2.0L * StableTriangleArea(p, u, q).value_or(0.0L) / std::fabs(p * u);
    // d² = (L − B)² + 2·L·B·(1 − cos α), and 1 − cos α = (q² − (p − u)²) / (2·p·u)
    // keeps its digits where α is small.
    const geometry::Extended oneMinusCosine = ((q - (p - u)) * (q + (p - u))) / ((2.0L * p) * u);
    const geometry::Extended squared = (L - B) * (L - B) + (2.0L * L) * B * oneMinusCosine;
    shape.diagonal = std::sqrt(std::max(squared, 0.0L));
    return shape;
}

} // namespace accuracy
