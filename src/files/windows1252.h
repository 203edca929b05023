#pragma once

#include <string>
#include <string_view>

namespace files {

// Headings are stored one byte per character in Windows-1252, the code page
// of the German systems the program was written for ("ä" is the byte E4).

// A character the code page cannot hold, and a byte that is no valid UTF-8,
// becomes "?".
std::string Windows1252FromUtf8(std::string_view utf8);

// Every byte has a character: the five the code page leaves undefined stand
// for the control characters of the same number, as on Windows, so that any
// heading read from a file is written back unchanged.
std::string Utf8FromWindows1252(std::string_view bytes);

} // namespace files
