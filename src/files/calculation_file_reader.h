#pragma once

#include "files/calculation_file_layout.h"
#include "files/posix_file.h"
#include "files/supplement.h"

#include <optional>
#include <string>

namespace files {

// Reads a calculation file one field at a time, so that the caller can take
// each value as soon as its own read has succeeded: a file that ends early
// still delivers every field before the break. Each read throws IoError when
// the file falls short. The fields come in the order of the layout in
// calculation_file_layout.h: the seven lengths in lengthsInFileOrder, the
// diagonal switch, the heading, the optional block after it.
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
    // UTF-8.
    std::string ReadHeading();

    // What the bytes after the heading hold (supplement_layout.h).
    struct SupplementFound {
        // Set when they start with a sound block.
        std::optional<Supplement> supplement;
        // They start with our signature, but the block is not sound.
        bool damaged = false;
    };
    // Never fails on what the bytes say: anything but a sound block is
    // ignored. Throws IoError only when the system refuses a read.
    SupplementFound ReadSupplement();

private:
    PosixFile file_;
};

} // namespace files
