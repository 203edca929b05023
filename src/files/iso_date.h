#pragma once

#include <cstddef>
#include <string_view>

namespace files {

// How the files keep a day: YYYY-MM-DD.
inline constexpr std::size_t isoDateSize = 10;

// Whether the text is a day the calendar has, written YYYY-MM-DD.
bool IsIsoDate(std::string_view text);

} // namespace files
