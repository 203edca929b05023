#pragma once

#include "accuracy/check_diagonal.h"
#include "accuracy/repeated_reading.h"
#include "accuracy/tape_model.h"
#include "geometry/reading.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace files {

// The optional block after the heading of a calculation file (see
// calculation_file_layout.h), byte for byte. The 61 + n bytes in front of it
// stay as they are, so that every reader of the old format reads such a
// file as before. Every number is little-endian.
//
// The block's head:
//   offset  size  type                    meaning
//        0     8  bytes                   signature "Parzello"
//        8     4  unsigned 32-bit         version, 1
//       12     4  unsigned 32-bit         length of the entries in bytes
//       16     4  unsigned 32-bit         CRC-32 of the entries (the one of
//                                         zlib and PNG)
//       20                                the entries
//
// Each entry: a tag (unsigned 32-bit), the length of its value in bytes
// (unsigned 32-bit) and the value. A reader skips a tag it does not know, so
// later fields need no new version. Only the repeats may come more than once.
//
//   tag  value
//     1  tape class, 1 byte: 0 unknown, 1 class I, 2 class II, 3 class III
//     2  handling error, binary64, metres
//     3  check diagonal top left – bottom right, binary64, metres
//     4  check diagonal bottom left – top right, binary64, metres
//     5  a repeated reading, 9 bytes: which length (1 byte, repeatCodes
//        below) and the reading, binary64, metres
//     6  official area, binary64, square metres
//     7  place or parcel, UTF-8 bytes, without a terminating zero
//     8  date of measurement, 10 ASCII bytes, YYYY-MM-DD
//
// Reading: bytes after the heading that do not start with the signature are
// ignored as ever. A block with the signature whose version, length,
// checksum or any entry is wrong is ignored as a whole, and the reader says
// it was damaged. Bytes after the block are ignored.

inline constexpr std::array<std::byte, 8> supplementSignature = {
    std::byte{'P'}, std::byte{'a'}, std::byte{'r'}, std::byte{'z'},
    std::byte{'e'}, std::byte{'l'}, std::byte{'l'}, std::byte{'o'}};

using StoredBlockNumber = std::uint32_t;
inline constexpr StoredBlockNumber supplementVersion = 1;

inline constexpr std::size_t blockNumberSize = sizeof(StoredBlockNumber);
inline constexpr std::size_t supplementVersionOffset = supplementSignature.size();
inline constexpr std::size_t supplementLengthOffset = supplementVersionOffset + blockNumberSize;
inline constexpr std::size_t supplementCrcOffset = supplementLengthOffset + blockNumberSize;
inline constexpr std::size_t supplementHeadSize = supplementCrcOffset + blockNumberSize;
inline constexpr std::size_t entryHeadSize = 2 * blockNumberSize;

static_assert(supplementVersionOffset == 8 && supplementLengthOffset == 12 &&
                  supplementCrcOffset == 16 && supplementHeadSize == 20 && entryHeadSize == 8,
              "the offsets of the table above");

// A longer block is not ours: a few texts and numbers never need a megabyte,
// and reading no more keeps a damaged length from taking memory.
inline constexpr std::size_t largestSupplementLength = 1 << 20;

enum class SupplementTag : StoredBlockNumber {
    TapeClass = 1,
    Handling = 2,
    CheckTopLeftToBottomRight = 3,
    CheckBottomLeftToTopRight = 4,
    Repeat = 5,
    OfficialArea = 6,
    Place = 7,
    MeasuredOn = 8,
};

inline constexpr std::array<std::pair<accuracy::TapeClass, std::uint8_t>, 4> tapeClassCodes = {{
    {accuracy::TapeClass::Unknown, 0},
    {accuracy::TapeClass::I, 1},
    {accuracy::TapeClass::II, 2},
    {accuracy::TapeClass::III, 3},
}};

inline constexpr std::array<std::pair<accuracy::TapedLength, std::uint8_t>, 9> repeatCodes = {{
    {geometry::Reading::Left, 0},
    {geometry::Reading::Right, 1},
    {geometry::Reading::Top, 2},
    {geometry::Reading::Bottom, 3},
    {geometry::Reading::PartLeft, 4},
    {geometry::Reading::PartBottom, 5},
    {geometry::Reading::CrossPiece, 6},
    {accuracy::CheckDiagonal::TopLeftToBottomRight, 7},
    {accuracy::CheckDiagonal::BottomLeftToTopRight, 8},
}};

} // namespace files
