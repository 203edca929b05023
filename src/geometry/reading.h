#pragma once

#include "geometry/measurements.h"

#include <array>
#include <string_view>

namespace geometry {

// One of the seven tape readings of a plot.
enum class Reading { Left, Right, Top, Bottom, PartLeft, PartBottom, CrossPiece };

// All seven, in the order of the measurement set.
inline constexpr std::array<Reading, 7> allReadings = {
    Reading::Left,     Reading::Right,      Reading::Top,       Reading::Bottom,
    Reading::PartLeft, Reading::PartBottom, Reading::CrossPiece};

// The length that the set holds for one reading, in metres.
double LengthOf(const Measurements& m, Reading reading);

// The reading's name for other programs, as its field of Measurements is
// called ("partLeft"): the keys of the report in JSON.
std::string_view KeyOf(Reading reading);

// The set with one reading replaced.
Measurements WithLength(Measurements m, Reading reading, double length);

// A reading and the length it holds, in metres.
struct ReadingLength {
    Reading reading = Reading::Left;
    double length = 0.0;

    friend bool operator==(const ReadingLength&, const ReadingLength&) = default;
};

} // namespace geometry
