#pragma once

#include "files/calculation_file_layout.h"
#include "files/posix_file.h"

#include <optional>
#include <string>

namespace files {

// Reads a calculation file one field at a time, so that the caller can take
// each value as soon as its own read has succeeded: a file that ends early
// still delivers every field before the break. Each read throws IoError when
// the file falls short. The fields come in the order of the layout in
// calculation_file_layout.h: the seven lengths in lengthsInFileOrder, the
// diagonal switch, the heading.
class CalculationFileReader {
public:
    explicit CalculationFileReader(PosixFile file);

    // Nothing when the file cannot be opened for reading and writing (see
    // PosixFile::OpenExisting).
    static std::optional<CalculationFileReader> Open(const std::string& path);
    // Nothing when the file cannot be opened for reading: for readers that
    // change nothing, where a read-only file serves as well as any.
    static std::optional<CalculationFileReader> OpenToRead(const std::string& path);

    double ReadLength();
    // Any byte but 0 means ticked.
    bool ReadShowDiagonal();
    // UTF-8. Bytes after the heading are never read.
    std::string ReadHeading();

private:
    PosixFile file_;
};

} // namespace files
