#pragma once

#include "geometry/measurements.h"

#include <array>
#include <string>

namespace files {

// What a calculation file keeps: the inputs of one plot, never a result.
struct CalculationSet {
    geometry::Measurements lengths;
    bool showDiagonal = true;
    std::string heading; // UTF-8
};

// The order of the seven lengths in a file. The sides are not in the order of
// the input tab; files written by earlier versions rely on this one.
inline constexpr std::array<double geometry::Measurements::*, 7> lengthsInFileOrder = {
    &geometry::Measurements::left,       &geometry::Measurements::top,
    &geometry::Measurements::bottom,     &geometry::Measurements::right,
    &geometry::Measurements::partLeft,   &geometry::Measurements::partBottom,
    &geometry::Measurements::crossPiece,
};

} // namespace files
