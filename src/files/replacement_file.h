#pragma once

#include "files/posix_file.h"

#include <cstdint>
#include <optional>
#include <string>

namespace files {

// The new content of a file. Where it can be done, it is written under a
// hidden name beside the file and put in its place only once it is complete,
// so a write that fails halfway leaves the old file as it was and no
// half-written file behind. Where the folder refuses a new file (a shared
// folder, a file handed out by someone else) or the new file would not get
// the old one's owner and group, an existing writable file is written over
// in place instead, after its new size has been reserved on the medium: a
// full disk then fails before the old content is touched.
class ReplacementFile {
public:
    // Nothing when the target cannot be written: an existing target that is
    // no regular file, whose permission bits grant no write access (which
    // counts even for root) or that the user may not write, or a new file in
    // a folder in which no file can be created. A symbolic link stays a link;
    // the file it points to is replaced, and an existing file keeps its
    // permissions. Throws IoError when the room for newSize bytes cannot be
    // reserved for writing in place.
    static std::optional<ReplacementFile> CreateFor(const std::string& target,
                                                    std::int64_t newSize);

    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&&) = delete;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    // Removes the new file unless it has been put in place.
    ~ReplacementFile();

    // Positioned at the start; the content written is to be newSize bytes.
    PosixFile& File() { return file_; }

    // Writes the new content through to the medium and puts it in place of
    // the target (or cuts the target written in place to its new size);
    // throws IoError when that fails.
    void Commit();

private:
    ReplacementFile(std::string target, std::string temporary, PosixFile file,
                    std::int64_t newSize);
    static std::optional<ReplacementFile> InPlace(const std::string& target, std::int64_t newSize);

    std::string target_;
    std::string temporary_; // empty when writing in place or once put in place
    PosixFile file_;
    std::int64_t newSize_;
};

} // namespace files
