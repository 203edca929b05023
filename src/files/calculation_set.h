#pragma once

#include "files/supplement.h"
#include "geometry/measurements.h"

#include <optional>

#include <string>

namespace files {

// What a calculation file keeps: the inputs of one plot, never a result.
// calculation_file_layout.h says where each one stands in the file.
struct CalculationSet {
    geometry::Measurements lengths;
    bool showDiagonal = true;
    std::string heading; // UTF-8
    // The block after the heading; written only when it is not empty.
    std::optional<Supplement> supplement;
    // Set by a read only: the file held a block of ours that is damaged and
    // was ignored.
    bool supplementDamaged = false;
};

} // namespace files
