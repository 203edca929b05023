/*
 * Converts headings between UTF-8 text and single-byte Windows-1252 strings. Going to bytes, each
 * UTF-8 sequence is decoded by DecodeUtf8 and mapped by ByteOf, and a failure at either step
 * writes "?". Going back, each byte is mapped by CharacterOf and written by AppendUtf8. Only the
 * 32 bytes from 0x80 need a table; every other byte equals its character.
 */
#include "files/windows1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace files {
namespace {

// The characters of the bytes 80 to 9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> upperControlRange = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};
// Byte 0x80 is table entry 0, and byte 0x9F is entry 31.
constexpr unsigned char firstUpperControl = 0x80;

char32_t CharacterOf(unsigned char byte)
{
    // For example, byte 0x85 gives upperControlRange[5]. Bytes below 0x80 and from 0xA0 stand for
    // themselves.
    if (byte >= firstUpperControl && byte < firstUpperControl + upperControlRange.size())
        return upperControlRange[byte - firstUpperControl];
    return byte;
}

std::optional<unsigned char> ByteOf(char32_t character)
{
    // The table is searched first, so a character listed there gets its byte in 0x80 to 0x9F.
    for (std::size_t i = 0; i < upperControlRange.size(); ++i) {
        if (upperControlRange[i] == character)
            return static_cast<unsigned char>(firstUpperControl + i);
    }
    // Any other character from 0x80 to 0x9F, and anything above 0xFF, has no byte.
    if (character < firstUpperControl || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    return std::nullopt;
}

// At most three bytes are needed: every character from CharacterOf is below 0x10000.
void AppendUtf8(std::string& text, char32_t character)
{
    const auto append = [&text](std::uint32_t byte) { text += static_cast<char>(byte); };
    const auto value = static_cast<std::uint32_t>(character);
    if (value < 0x80) {
        append(value);
    } else if (value < 0x800) {
        // For example, E4 becomes 0xC0|3 = C3 and then 0x80|0x24 = A4.
        append(0xC0 | (value >> 6));
        append(0x80 | (value & 0x3F));
    } else {
        append(0xE0 | (value >> 12));
        append(0x80 | ((value >> 6) & 0x3F));
        append(0x80 | (value & 0x3F));
    }
}

struct DecodedCharacter {
    // The length is never 0, so the decoding loop always advances.
    std::optional<char32_t> character; // nothing for an invalid sequence
    std::size_t length = 1;
};

// The character that starts at text[pos]. An invalid sequence (a stray
// continuation byte, a cut-off, overlong or surrogate form) counts as one
// byte standing for nothing.
DecodedCharacter DecodeUtf8(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
        return {lead, 1};

    // The lead byte gives the sequence length and its payload bits. It also gives the smallest
    // value that needs that length, which is used to reject overlong forms.
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
        smallest = 0x10000;
    } else {
        // A continuation byte (80 to BF) or F8 to FF cannot start a sequence.
        return {};
    }
    if (text.size() - pos < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto continuation = static_cast<unsigned char>(text[pos + i]);
        if ((continuation & 0xC0) != 0x80)
            return {};
        value = (value << 6) | (continuation & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // For example, C0 80 yields 0, which is below 0x80, so it is rejected as overlong.
    if (value < smallest || surrogate || value > 0x10FFFF)
        return {};
    return {value, length};
}

} // namespace

std::string Windows1252FromUtf8(std::string_view utf8)
{
    std::string bytes;
    // The output never has more bytes than the input.
    bytes.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const DecodedCharacter decoded = DecodeUtf8(utf8, pos);
        const std::optional<unsigned char> byte =
            decoded.character ? ByteOf(*decoded.character) : std::nullopt;
        // A "?" in the input also comes out as "?", so on reading back it cannot be told from a
        // replaced character.
        bytes += byte ? static_cast<char>(*byte) : '?';
        pos += decoded.length;
    }
    return bytes;
}

std::string Utf8FromWindows1252(std::string_view bytes)
{
    std::string utf8;
    // This is only a lower bound: bytes from 0x80 take two or three UTF-8 bytes.
    utf8.reserve(bytes.size());
    for (const char byte : bytes)
        AppendUtf8(utf8, CharacterOf(static_cast<unsigned char>(byte)));
    return utf8;
}

} // namespace files
