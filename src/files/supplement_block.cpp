/*
 * Encodes a Supplement as a block of tagged entries with a checksum, and decodes it back.
 * SupplementBlock writes the signature, version, entry length and a CRC-32 of the entries, then
 * the entries; each entry is a tag, a length and that many value bytes. ReadSupplementHead takes
 * the fixed head; ReadSupplementEntries then checks it before TakeEntry fills one field per entry.
 * An absent field writes no entry and so reads back absent.
 */
#include "files/supplement_block.h"

#include "files/iso_date.h"
#include "files/little_endian.h"

#include <boost/crc.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace files {
namespace {

// The CRC-32 of boost::crc_32_type; both callers apply it to the entries alone, without the head.
StoredBlockNumber Crc32(std::span<const std::byte> bytes)
{
    boost::crc_32_type crc;
    crc.process_bytes(bytes.data(), bytes.size());
    return crc.checksum();
}

void Append(std::vector<std::byte>& out, std::span<const std::byte> bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// The tag, then the value's length, each as a little-endian StoredBlockNumber, then the value; a
// value longer than largestSupplementLength throws std::length_error.
void AppendEntry(std::vector<std::byte>& out, SupplementTag tag, std::span<const std::byte> value)
{
    if (value.size() > largestSupplementLength)
        throw std::length_error("Supplement too long for a calculation file");
    Append(out, LittleEndianBytes(static_cast<StoredBlockNumber>(tag)));
    Append(out, LittleEndianBytes(static_cast<StoredBlockNumber>(value.size())));
    Append(out, value);
}

// An absent number writes nothing, which the reader takes as absent.
void AppendNumber(std::vector<std::byte>& out, SupplementTag tag, const std::optional<double>& value)
{
    if (value)
        AppendEntry(out, tag, LittleEndianBytes(*value));
}

// An empty text writes nothing; in turn, the reader refuses an empty place entry.
void AppendText(std::vector<std::byte>& out, SupplementTag tag, std::string_view text)
{
    if (!text.empty())
        AppendEntry(out, tag, std::as_bytes(std::span(text)));
}

// Finds the pair by its value and returns its one-byte code.
template <typename Value, std::size_t n>
std::uint8_t CodeOf(const std::array<std::pair<Value, std::uint8_t>, n>& codes, const Value& value)
{
    return std::ranges::find(codes, value, &std::pair<Value, std::uint8_t>::first)->second;
}

// The reverse lookup: no value for a code that is not in the table, which makes the entry
// malformed.
template <typename Value, std::size_t n>
std::optional<Value> ValueOf(const std::array<std::pair<Value, std::uint8_t>, n>& codes,
                             std::byte code)
{
    const auto found = std::ranges::find(codes, std::to_integer<std::uint8_t>(code),
                                         &std::pair<Value, std::uint8_t>::second);
    if (found == codes.end())
        return std::nullopt;
    return found->first;
}

// The entries go out in a fixed order, and each repeat gets its own entry, so the repeats keep
// their order.
std::vector<std::byte> Entries(const Supplement& supplement)
{
    std::vector<std::byte> out;
    if (supplement.tapeClass)
        AppendEntry(out, SupplementTag::TapeClass,
                    std::array{std::byte{CodeOf(tapeClassCodes, *supplement.tapeClass)}});
    AppendNumber(out, SupplementTag::Handling, supplement.handling);
    AppendNumber(out, SupplementTag::CheckTopLeftToBottomRight,
                 supplement.checkTopLeftToBottomRight);
    AppendNumber(out, SupplementTag::CheckBottomLeftToTopRight,
                 supplement.checkBottomLeftToTopRight);
    for (const accuracy::RepeatedReading& repeat : supplement.repeats) {
        // A repeat's value is 9 bytes: the taped length's one-byte code, then the metres as an
        // 8-byte double.
        std::vector<std::byte> value{std::byte{CodeOf(repeatCodes, repeat.length)}};
        Append(value, LittleEndianBytes(repeat.metres));
        AppendEntry(out, SupplementTag::Repeat, value);
    }
    AppendNumber(out, SupplementTag::OfficialArea, supplement.officialArea);
    AppendText(out, SupplementTag::Place, supplement.place);
    AppendText(out, SupplementTag::MeasuredOn, supplement.measuredOn);
    return out;
}

// A number entry is 8 bytes of a finite binary64.
std::optional<double> NumberIn(std::span<const std::byte> value)
{
    if (value.size() != sizeof(double))
        return std::nullopt;
    const double number = FromLittleEndian<double>(value.first<sizeof(double)>());
    // NaN and infinities are refused, so every number read back is finite.
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

// Takes one entry's value into the supplement; false when it is malformed.
// A single value given twice is malformed too: which one would count?
bool TakeEntry(Supplement& supplement, StoredBlockNumber tag, std::span<const std::byte> value)
{
    // A second entry for a field that is already set is refused; an invalid value leaves the field
    // empty and returns false.
    const auto takeNumber = [&value](std::optional<double>& field) {
        if (field)
            return false;
        field = NumberIn(value);
        return field.has_value();
    };
    const auto text = [&value] {
        return std::string_view(reinterpret_cast<const char*>(value.data()), value.size());
    };
    switch (static_cast<SupplementTag>(tag)) {
    case SupplementTag::TapeClass:
        if (supplement.tapeClass || value.size() != 1)
            return false;
        supplement.tapeClass = ValueOf(tapeClassCodes, value[0]);
        return supplement.tapeClass.has_value();
    case SupplementTag::Handling:
        return takeNumber(supplement.handling);
    case SupplementTag::CheckTopLeftToBottomRight:
        return takeNumber(supplement.checkTopLeftToBottomRight);
    case SupplementTag::CheckBottomLeftToTopRight:
        return takeNumber(supplement.checkBottomLeftToTopRight);
    // Repeats may come any number of times, and each adds a reading in file order.
    case SupplementTag::Repeat: {
        if (value.size() != 1 + sizeof(double))
            return false;
        const std::optional<accuracy::TapedLength> length = ValueOf(repeatCodes, value[0]);
        const std::optional<double> metres = NumberIn(value.subspan(1));
        if (!length || !metres)
            return false;
        supplement.repeats.push_back({*length, *metres});
        return true;
    }
    case SupplementTag::OfficialArea:
        return takeNumber(supplement.officialArea);
    case SupplementTag::Place:
        if (!supplement.place.empty() || value.empty())
            return false;
        supplement.place = text();
        return true;
    case SupplementTag::MeasuredOn:
        // Taken only once, and only when IsIsoDate accepts the text.
        if (!supplement.measuredOn.empty() || !IsIsoDate(text()))
            return false;
        supplement.measuredOn = text();
        return true;
    }
    // A tag this code does not know ends up here: its entry is skipped, and reading goes on.
    return true;
}

} // namespace

std::vector<std::byte> SupplementBlock(const Supplement& supplement)
{
    const std::vector<std::byte> entries = Entries(supplement);
    // The whole entry list must fit this limit as well; AppendEntry checked only each value on its
    // own.
    if (entries.size() > largestSupplementLength)
        throw std::length_error("Supplement too long for a calculation file");
    std::vector<std::byte> block;
    // Room for it all at once: GCC 12 at -O3 takes growing from the
    // signature alone for an overrun.
    block.reserve(supplementHeadSize + entries.size());
    // The head's order is signature, version, entry length and CRC, which ReadSupplementHead reads
    // back at the matching offsets.
    Append(block, supplementSignature);
    Append(block, LittleEndianBytes(supplementVersion));
    Append(block, LittleEndianBytes(static_cast<StoredBlockNumber>(entries.size())));
    Append(block, LittleEndianBytes(Crc32(entries)));
    Append(block, entries);
    return block;
}

bool StartsWithSupplementSignature(std::span<const std::byte> bytes)
{
    // False for a span shorter than the signature, so no byte past its end is compared.
    return bytes.size() >= supplementSignature.size() &&
           std::ranges::equal(bytes.first(supplementSignature.size()), supplementSignature);
}

std::optional<SupplementHead> ReadSupplementHead(std::span<const std::byte, supplementHeadSize> bytes)
{
    // Only the signature is checked here; the version, length and CRC are returned as stored, for
    // ReadSupplementEntries to judge.
    if (!StartsWithSupplementSignature(bytes))
        return std::nullopt;
    const auto number = [&bytes](std::size_t offset) {
        return FromLittleEndian<StoredBlockNumber>(
            std::span<const std::byte, blockNumberSize>(bytes.subspan(offset, blockNumberSize)));
    };
    return SupplementHead{number(supplementVersionOffset), number(supplementLengthOffset),
                          number(supplementCrcOffset)};
}

std::optional<Supplement> ReadSupplementEntries(const SupplementHead& head,
                                                std::span<const std::byte> entries)
{
    // Every check comes before any entry is parsed: a wrong version, a length other than the bytes
    // given, too many bytes or a CRC mismatch refuses the whole block.
    if (head.version != supplementVersion || head.length != entries.size() ||
        entries.size() > largestSupplementLength || head.crc != Crc32(entries))
        return std::nullopt;
    Supplement supplement;
    while (!entries.empty()) {
        // Each step needs a complete entry head; a head that is cut off refuses the block.
        if (entries.size() < entryHeadSize)
            return std::nullopt;
        const auto tag = FromLittleEndian<StoredBlockNumber>(entries.first<blockNumberSize>());
        const auto length = FromLittleEndian<StoredBlockNumber>(
            entries.subspan<blockNumberSize, blockNumberSize>());
        entries = entries.subspan(entryHeadSize);
        // A length beyond the bytes left refuses the block, so no read passes the span's end; for
        // example, a declared length of 9 with 5 bytes left fails.
        if (length > entries.size())
            return std::nullopt;
        // One malformed entry discards the whole supplement, not just that field.
        if (!TakeEntry(supplement, tag, entries.first(length)))
            return std::nullopt;
        entries = entries.subspan(length);
    }
    return supplement;
}

} // namespace files
