#pragma once

#include <string>
#include <string_view>

namespace files {

// Writes the text as the file of that name, as safely as a calculation
// file: beside the old one, then put in its place (in place where the folder
// refuses new files). Returns false, having changed nothing on disk, when
// the file cannot be created; throws IoError when a write fails, the old
// file then staying as it was.
[[nodiscard]] bool SaveTextFile(const std::string& path, std::string_view text);

} // namespace files
