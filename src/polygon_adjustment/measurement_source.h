#pragma once

#include <cstddef>

namespace polygon_adjustment {

// Where in the polygon set a measurement of the network comes from.
enum class MeasurementKind {
    Length,          // set.lengths[index]
    TowardsPrevious, // the partial length of set.cornerTriangles[index] towards the previous corner
    TowardsNext,     // its partial length towards the next corner
    CrossPiece,      // its cross piece
};

struct MeasurementSource {
    MeasurementKind kind = MeasurementKind::Length;
    std::size_t index = 0;

    friend bool operator==(const MeasurementSource&, const MeasurementSource&) = default;
};

} // namespace polygon_adjustment
