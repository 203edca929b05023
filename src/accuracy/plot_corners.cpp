/*
 * Places three corners from the readings in the calculation's layout and leaves the top right to
 * ExactTopRightCorner, which meets the top and right circles.
 */
#include "accuracy/plot_corners.h"

#include "accuracy/plot_shape.h"
#include "geometry/exact_corner.h"

namespace accuracy {

PlotCorners CornersOf(const geometry::Measurements& m)
{
    const PlotShape shape = ShapeOf(m);
    PlotCorners corners;
    // The sine is never negative, so a positive left reading puts the top left at negative y,
    // above the bottom side in this y-down frame.
    corners.topLeft = {static_cast<double>(shape.cosine * m.left),
                       static_cast<double>(-shape.sine * m.left)};
    corners.bottomRight = {m.bottom, 0.0};
    corners.topRight =
        geometry::ExactTopRightCorner(corners.topLeft, corners.bottomRight, m.top, m.right);
    return corners;
}

} // namespace accuracy
