#pragma once

#include "files/calculation_set.h"

#include <string>

namespace files {

// Writes the set as a calculation file of that name, with the block after
// the heading only when the set has a supplement that is not empty, replacing any file there
// without a question. Returns false, having changed nothing on disk, when the
// file cannot be created (see ReplacementFile::CreateFor). Throws IoError
// when a write fails; the old file then stays as it was (where it is
// written in place: when the disk is full, as the room is reserved first).
[[nodiscard]] bool SaveCalculationFile(const std::string& path, const CalculationSet& set);

} // namespace files
