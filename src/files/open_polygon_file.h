#pragma once

#include "files/polygon_file.h"

#include <string>

namespace files {

// The polygon file of that name read as ReadPolygonFile reads its text;
// a file larger than maxPolygonFileBytes is refused before it is read.
// Nothing when it cannot be opened for reading; throws IoError when a read
// fails.
std::optional<PolygonFileContent> OpenPolygonFile(const std::string& path);

} // namespace files
