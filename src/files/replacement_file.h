#pragma once

#include "files/posix_file.h"

#include <optional>
#include <string>

namespace files {

// The new content of a file, written under a hidden name beside it and put
// in its place only once it is complete. A write that fails halfway thus
// leaves the old file as it was, and no half-written file behind.
class ReplacementFile {
public:
    // Nothing when the target cannot be written: an existing target that is
    // no regular file, whose permission bits grant no write access (which
    // counts even for root) or that the user may not write, or a folder in
    // which no file can be created. A symbolic link stays a link; the file
    // it points to is replaced, and an existing file keeps its permissions.
    static std::optional<ReplacementFile> CreateFor(const std::string& target);

    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&&) = delete;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    // Removes the new file unless it has been put in place.
    ~ReplacementFile();

    PosixFile& File() { return file_; }

    // Writes the new content through to the medium and puts it in place of
    // the target; throws IoError when that fails.
    void Commit();

private:
    ReplacementFile(std::string target, std::string temporary, PosixFile file);

    std::string target_;
    std::string temporary_; // empty once there is nothing left to remove
    PosixFile file_;
};

} // namespace files
