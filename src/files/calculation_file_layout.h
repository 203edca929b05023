#pragma once

#include "geometry/measurements.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace files {

// A calculation file (.ber), byte for byte. Every number is little-endian
// (see little_endian.h); there is no signature, version, checksum, padding or
// alignment, so a complete file is 61 + n bytes long. After the heading may
// come one block of ours (supplement_layout.h); any other bytes there are
// ignored.
//
//   offset  size  type                    meaning
//        0     8  IEEE 754 binary64       left side
//        8     8  IEEE 754 binary64       top side
//       16     8  IEEE 754 binary64       bottom side
//       24     8  IEEE 754 binary64       right side
//       32     8  IEEE 754 binary64       partial length on the left side
//       40     8  IEEE 754 binary64       partial length on the bottom side
//       48     8  IEEE 754 binary64       cross piece
//       56     1  unsigned 8-bit          diagonal switch: written as 1 or 0,
//                                         read as ticked for any byte but 0
//       57     4  signed 32-bit           n, the heading's length in bytes
//       61     n  Windows-1252 bytes      the heading, without a terminating
//                                         zero (see windows1252.h)
//
// The heading with its length in front is a counted string (see
// counted_string.h).

// The order of the seven lengths in a file. The sides are not in the order of
// the input tab; files written by earlier versions rely on this one.
inline constexpr std::array<double geometry::Measurements::*, 7> lengthsInFileOrder = {
    &geometry::Measurements::left,       &geometry::Measurements::top,
    &geometry::Measurements::bottom,     &geometry::Measurements::right,
    &geometry::Measurements::partLeft,   &geometry::Measurements::partBottom,
    &geometry::Measurements::crossPiece,
};

// The types stored, in the order of the table.
using StoredLength = double;
using StoredSwitch = std::uint8_t;
using StoredTextLength = std::int32_t;
static_assert(std::numeric_limits<StoredLength>::is_iec559);

inline constexpr std::size_t lengthSize = sizeof(StoredLength);
inline constexpr std::size_t switchOffset = lengthsInFileOrder.size() * lengthSize;
inline constexpr std::size_t switchSize = sizeof(StoredSwitch);
inline constexpr std::size_t headingLengthOffset = switchOffset + switchSize;
inline constexpr std::size_t headingLengthSize = sizeof(StoredTextLength);
inline constexpr std::size_t headingOffset = headingLengthOffset + headingLengthSize;

static_assert(lengthSize == 8 && switchOffset == 56 && headingLengthOffset == 57 &&
                  headingOffset == 61,
              "the offsets of the table above");

} // namespace files
