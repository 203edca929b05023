// Any bytes given to the calculation-file reader end in a complete set that
// matches them, or in "Read beyond end of file" where they fall short; never
// in a crash, a hang or an allocation out of proportion to the file. The
// bytes after the heading give a block only when they start with its
// signature, and a block that is read is written and read again unchanged.
#include "files/calculation_file_layout.h"
#include "files/calculation_file_reader.h"
#include "files/io_error.h"
#include "files/supplement_block.h"
#include "files/windows1252.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>
#include <sys/mman.h>
#include <unistd.h>

namespace {

static_assert(std::endian::native == std::endian::little,
              "the checks below read the file's numbers in place");

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The bytes as an open file, the way Open hands one to the reader.
files::PosixFile FileHolding(const std::uint8_t* data, std::size_t size)
{
    const int descriptor = ::memfd_create("calculation", MFD_CLOEXEC);
    Check(descriptor >= 0);
    files::PosixFile file(descriptor);
    Check(::write(descriptor, data, size) == static_cast<ssize_t>(size));
    Check(::lseek(descriptor, 0, SEEK_SET) == 0);
    return file;
}

// Only for files that reach the heading.
files::StoredTextLength HeadingLength(const std::uint8_t* data)
{
    files::StoredTextLength length = 0;
    std::memcpy(&length, data + files::headingLengthOffset, sizeof length);
    return length;
}

bool IsComplete(const std::uint8_t* data, std::size_t size)
{
    if (size < files::headingOffset)
        return false;
    const files::StoredTextLength length = HeadingLength(data);
    return length >= 0 && static_cast<std::size_t>(length) <= size - files::headingOffset;
}

// What follows a complete heading.
std::span<const std::byte> AfterTheHeading(const std::uint8_t* data, std::size_t size)
{
    const std::size_t start = files::headingOffset + static_cast<std::size_t>(HeadingLength(data));
    return std::as_bytes(std::span(data, size)).subspan(start);
}

void CheckSupplement(const files::CalculationFileReader::SupplementFound& found,
                     std::span<const std::byte> trailing)
{
    const bool ours = files::StartsWithSupplementSignature(trailing);
    Check(!(found.supplement && found.damaged));
    Check(ours || (!found.supplement && !found.damaged));
    Check(!ours || found.supplement || found.damaged);
    if (!found.supplement)
        return;
    const std::vector<std::byte> again = files::SupplementBlock(*found.supplement);
    const files::SupplementHead head =
        *files::ReadSupplementHead(std::span(again).first<files::supplementHeadSize>());
    Check(files::ReadSupplementEntries(head, std::span(again).subspan(files::supplementHeadSize)) ==
          found.supplement);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    files::CalculationFileReader reader(FileHolding(data, size));
    try {
        for (std::size_t i = 0; i < files::lengthsInFileOrder.size(); ++i) {
            const double length = reader.ReadLength();
            Check(std::memcmp(&length, data + files::lengthSize * i, sizeof length) == 0);
        }
        const bool ticked = reader.ReadShowDiagonal();
        Check(ticked == (data[files::switchOffset] != 0));
        const std::string heading = reader.ReadHeading();
        Check(IsComplete(data, size));
        // The heading's bytes, and nothing after them, come back unchanged
        // through the code page.
        const std::string stored = files::Windows1252FromUtf8(heading);
        Check(stored.size() == static_cast<std::size_t>(HeadingLength(data)));
        Check(std::memcmp(stored.data(), data + files::headingOffset, stored.size()) == 0);
        CheckSupplement(reader.ReadSupplement(), AfterTheHeading(data, size));
    } catch (const files::IoError& error) {
        Check(!IsComplete(data, size));
        Check(std::strcmp(error.what(), "Read beyond end of file") == 0);
    }
    return 0;
}
