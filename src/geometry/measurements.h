#pragma once

namespace geometry {

// The seven tape measurements of one plot, in metres. Zero and negative
// lengths are allowed; the formulas decide what they give.
struct Measurements {
    double left = 0.0;        // L: bottom-left to top-left corner
    double right = 0.0;       // R: bottom-right to top-right corner
    double top = 0.0;         // T: top-left to top-right corner
    double bottom = 0.0;      // B: bottom-left to bottom-right corner
    double partLeft = 0.0;    // p: bottom-left corner to the mark on the left side
    double partBottom = 0.0;  // u: bottom-left corner to the mark on the bottom side
    double crossPiece = 0.0;  // q: straight distance between the two marks
};

} // namespace geometry
