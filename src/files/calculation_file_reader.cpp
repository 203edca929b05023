/*
 * Reads a calculation file field by field from a PosixFile. Each method consumes exactly its
 * field's bytes at the current position, so callers must call them in the order of the layout.
 * Numbers come through FromLittleEndian, and the heading comes as a counted string turned from
 * Windows-1252 into UTF-8. ReadSupplement reads whatever follows the heading and sorts it into
 * absent, sound or damaged.
 */
#include "files/calculation_file_reader.h"

#include "files/counted_string.h"
#include "files/little_endian.h"
#include "files/supplement_block.h"
#include "files/windows1252.h"

#include <algorithm>
#include <array>
#include <vector>
#include <utility>

namespace files {

CalculationFileReader::CalculationFileReader(PosixFile file) : file_(std::move(file)) {}

std::optional<CalculationFileReader> CalculationFileReader::Open(const std::string& path)
{
    std::optional<PosixFile> file = PosixFile::OpenExisting(path);
    if (!file)
        return std::nullopt;
    return CalculationFileReader(std::move(*file));
}

std::optional<CalculationFileReader> CalculationFileReader::OpenToRead(const std::string& path)
{
    std::optional<PosixFile> file = PosixFile::OpenToRead(path);
    if (!file)
        return std::nullopt;
    return CalculationFileReader(std::move(*file));
}

double CalculationFileReader::ReadLength()
{
    std::array<std::byte, lengthSize> bytes{};
    file_.ReadExactly(bytes);
    return FromLittleEndian<StoredLength>(bytes);
}

bool CalculationFileReader::ReadShowDiagonal()
{
    std::array<std::byte, switchSize> byte{};
    file_.ReadExactly(byte);
    return byte[0] != std::byte{0};
}

std::string CalculationFileReader::ReadHeading()
{
    std::string bytes;
    ReadCountedString(file_, bytes);
    return Utf8FromWindows1252(bytes);
}

CalculationFileReader::SupplementFound CalculationFileReader::ReadSupplement()
{
    // Reads at most a head's worth of bytes, and fewer when the file ends sooner, so a short tail
    // causes no read error.
    std::array<std::byte, supplementHeadSize> headBytes{};
    const std::span<std::byte> present = std::span(headBytes).first(
        static_cast<std::size_t>(std::min<std::int64_t>(file_.BytesLeft(), supplementHeadSize)));
    file_.ReadExactly(present);
    // Bytes that lack the signature are not ours and yield neither a block nor damage.
    if (!StartsWithSupplementSignature(present))
        return {};
    if (present.size() < supplementHeadSize)
        return {std::nullopt, true};
    const SupplementHead head = *ReadSupplementHead(headBytes);
    // A length over the limit or past the file's end is refused before the vector is allocated.
    if (head.length > largestSupplementLength || head.length > file_.BytesLeft())
        return {std::nullopt, true};
    std::vector<std::byte> entries(head.length);
    file_.ReadExactly(entries);
    std::optional<Supplement> supplement = ReadSupplementEntries(head, entries);
    const bool damaged = !supplement;
    return {std::move(supplement), damaged};
}

} // namespace files
