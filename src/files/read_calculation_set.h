#pragma once

#include "files/calculation_file_reader.h"
#include "files/calculation_set.h"

namespace files {

// The read of a whole set, the counterpart of SaveCalculationFile: every
// field in the order of the file, then the optional block. Throws IoError
// where the file ends before the heading does, so that a caller takes the
// whole set or nothing.
CalculationSet ReadCalculationSet(CalculationFileReader& file);

} // namespace files
