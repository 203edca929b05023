#pragma once

#include "files/calculation_file_reader.h"
#include "files/calculation_set.h"
#include "geometry/measurements.h"

#include <functional>
#include <string>

namespace files {

// Where each field of a set goes as soon as its own read has succeeded.
struct CalculationSetFields {
    std::function<void(double geometry::Measurements::*length, double value)> length;
    std::function<void(bool showDiagonal)> showDiagonal;
    std::function<void(const std::string& heading)> heading;
};

// The read of a whole set, the counterpart of SaveCalculationFile: field
// after field in the order of the file, each handed over as soon as it is
// read, so that a file that ends early has handed over every field before
// the break when the read throws IoError. The window's Open takes the fields
// into its controls this way.
void ReadCalculationSet(CalculationFileReader& file, const CalculationSetFields& fields);

// The same into one set, for a reader that wants the whole set or nothing.
CalculationSet ReadCalculationSet(CalculationFileReader& file);

} // namespace files
