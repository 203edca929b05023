#include "files/calculation_file_reader.h"

#include "files/counted_string.h"
#include "files/little_endian.h"
#include "files/windows1252.h"

#include <array>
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

} // namespace files
