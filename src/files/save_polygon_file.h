#pragma once

#include "polygon/polygon_set.h"

#include <string>

namespace files {

// Writes the set (without problems) as a polygon file of that name, as
// safely as a calculation file: beside the old one, then put in its place
// (in place where the folder refuses new files). Returns false, having
// changed nothing on disk, when the file cannot be created; throws IoError
// when a write fails, the old file then staying as it was.
[[nodiscard]] bool SavePolygonFile(const std::string& path, const polygon::PolygonSet& set);

} // namespace files
