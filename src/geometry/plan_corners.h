#pragma once

namespace geometry {

// A point of the plan in metres: X to the right, Y downwards, the bottom-left
// corner at the origin, so a corner above the bottom side has a negative Y.
struct TPlanPoint {
    double X = 0.0;
    double Y = 0.0;
};

// The plot's four corners in plan units, as the corner search finds them and
// the plan layout draws them.
struct TPlanCorners {
    TPlanPoint BottomLeft;
    TPlanPoint BottomRight;
    TPlanPoint TopLeft;
    TPlanPoint TopRight;
};

} // namespace geometry
