#pragma once

#include "files/posix_file.h"

#include <string>
#include <string_view>

namespace files {

// A text in a calculation file: its length in bytes as a signed 32-bit
// little-endian number, then the bytes themselves, without a terminating
// zero: the heading of calculation_file_layout.h. Both functions throw
// IoError when a read or write falls short.

// Throws std::length_error for a text longer than the length can say.
void WriteCountedString(PosixFile& file, std::string_view text);

// A negative length or one larger than the bytes left means a damaged file
// and fails before any room for the text is taken. The text is replaced only
// when both reads have succeeded.
void ReadCountedString(PosixFile& file, std::string& text);

} // namespace files
