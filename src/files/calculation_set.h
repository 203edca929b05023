#pragma once

#include "geometry/measurements.h"

#include <string>

namespace files {

// What a calculation file keeps: the inputs of one plot, never a result.
// calculation_file_layout.h says where each one stands in the file.
struct CalculationSet {
    geometry::Measurements lengths;
    bool showDiagonal = true;
    std::string heading; // UTF-8
};

} // namespace files
