#pragma once

#include "geometry/measurements.h"

namespace geometry {

// Angle, diagonal and area of one plot. Construction runs the fallible
// steps up to the angle; the rounded figures are then taken one by one, so
// that a caller storing them in order keeps what was stored before a later
// step fails (the rounded diagonal can still overflow the 64-bit range).
// Every failure is a FloatError with the step's message.
class PlotCalculation {
public:
    explicit PlotCalculation(const Measurements& m);

    // The angle at the bottom-left corner in radians, unrounded.
    double Angle() const { return angle_; }
    // The area in square metres, rounded to 0.01.
    double Area() const { return area_; }
    // The angle in degrees, rounded to 0.1.
    double AngleDegrees() const;
    // The diagonal top-left to bottom-right in metres, rounded to 0.01.
    double RoundedDiagonal() const;

private:
    double diagonal_ = 0.0;
    double area_ = 0.0;
    double angle_ = 0.0;
};

} // namespace geometry
