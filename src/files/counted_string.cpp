/*
 * Writes and reads a text as a 32-bit little-endian byte count followed by its raw bytes. Reading
 * checks the count against the bytes left before it allocates, and fills a local string so the
 * caller's text stays untouched when a read throws.
 */
#include "files/counted_string.h"

#include "files/calculation_file_layout.h"
#include "files/io_error.h"
#include "files/little_endian.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace files {

void WriteCountedString(PosixFile& file, std::string_view text)
{
    // A text of 2^31 bytes or more cannot be counted.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<StoredTextLength>::max()))
        throw std::length_error("Text too long for a calculation file");
    file.WriteAll(LittleEndianBytes(static_cast<StoredTextLength>(text.size())));
    file.WriteAll(std::as_bytes(std::span(text)));
}

void ReadCountedString(PosixFile& file, std::string& text)
{
    std::array<std::byte, headingLengthSize> lengthBytes{};
    file.ReadExactly(lengthBytes);
    const StoredTextLength length = FromLittleEndian<StoredTextLength>(lengthBytes);
    if (length < 0 || length > file.BytesLeft())
        throw IoError::ReadBeyondEndOfFile();

    std::string read(static_cast<std::size_t>(length), '\0');
    file.ReadExactly(std::as_writable_bytes(std::span(read)));
    text = std::move(read);
}

} // namespace files
