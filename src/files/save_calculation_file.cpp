/*
 * Writes a CalculationSet as a calculation file. The size is worked out first so that
 * ReplacementFile can reserve it; then the lengths, the switch byte, the counted heading and the
 * optional block go out in the order ReadCalculationSet reads them.
 */
#include "files/save_calculation_file.h"

#include "files/calculation_file_layout.h"
#include "files/counted_string.h"
#include "files/little_endian.h"
#include "files/replacement_file.h"
#include "files/supplement_block.h"
#include "files/windows1252.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace files {

bool SaveCalculationFile(const std::string& path, const CalculationSet& set)
{
    const std::string heading = Windows1252FromUtf8(set.heading);
    const std::vector<std::byte> block = set.supplement && !set.supplement->IsEmpty()
                                             ? SupplementBlock(*set.supplement)
                                             : std::vector<std::byte>{};
    // This must equal the bytes written below, because Commit cuts a file written in place to this
    // size.
    const auto size = static_cast<std::int64_t>(headingOffset + heading.size() + block.size());
    std::optional<ReplacementFile> replacement = ReplacementFile::CreateFor(path, size);
    if (!replacement)
        return false;

    PosixFile& file = replacement->File();
    for (const auto length : lengthsInFileOrder)
        file.WriteAll(LittleEndianBytes<StoredLength>(set.lengths.*length));
    // A field of switchSize bytes: the first is 1 or 0, and the rest are zero.
    file.WriteAll(
        std::array<std::byte, switchSize>{static_cast<std::byte>(set.showDiagonal ? 1 : 0)});
    WriteCountedString(file, heading);
    file.WriteAll(block);
    replacement->Commit();
    return true;
}

} // namespace files
