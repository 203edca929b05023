#pragma once

#include "accuracy/repeated_reading.h"
#include "accuracy/tape_model.h"
#include "geometry/measurements.h"

#include <optional>
#include <vector>

namespace accuracy {

// What the user asks about one measurement set.
struct AccuracyRequest {
    geometry::Measurements readings;
    TapeModel tape;
    // Check diagonals measured on the ground, metres; empty when not given.
    std::optional<double> checkTopLeftToBottomRight;
    std::optional<double> checkBottomLeftToTopRight;
    // Further readings of any of the seven lengths or the two diagonals.
    std::vector<RepeatedReading> repeats;
    // The area from the land register, square metres; empty when not given.
    std::optional<double> officialArea;
};

} // namespace accuracy
