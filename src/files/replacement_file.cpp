/*
 * Puts a file's new content in place through a temporary file beside its real path, or writes over
 * the file in place where that cannot be done. CreateFor picks the way; the caller writes newSize
 * bytes to File() and then calls Commit. While temporary_ holds a name, the destructor unlinks
 * that file, so a throw before Commit leaves the target untouched.
 */
#include "files/replacement_file.h"

#include "files/io_error.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {
namespace {

constexpr unsigned anyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr unsigned permissionBits = 07777;
// A hidden name may be left over from a program that stopped mid-save.
constexpr int temporaryNameAttempts = 10;

// Example: plan.json in process 1234 at attempt 0 gives .plan.json.1234-0.tmp in the same folder,
// so the later rename stays on one file system.
std::string TemporaryNameBeside(const std::string& target, int attempt)
{
    const std::filesystem::path path(target);
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a
    // literal added in front of a string in optimised builds.
    std::string name(1, '.');
    name += path.filename().string();
    name += '.';
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(attempt);
    name += ".tmp";
    return (path.parent_path() / name).string();
}

} // namespace

ReplacementFile::ReplacementFile(std::string target, std::string temporary, PosixFile file,
                                 std::int64_t newSize)
    : target_(std::move(target)), temporary_(std::move(temporary)), file_(std::move(file)),
      newSize_(newSize)
{
}

// Emptying the other object's temporary_ keeps its destructor from removing the file.
ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::exchange(other.temporary_, {})),
      file_(std::move(other.file_)), newSize_(other.newSize_)
{
}

ReplacementFile::~ReplacementFile()
{
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

std::optional<ReplacementFile> ReplacementFile::CreateFor(const std::string& target,
                                                          std::int64_t newSize)
{
    std::string resolved = target;
    std::optional<struct stat> existing;
    struct stat status {};
    // An existing target must be a regular file with a write bit that this user may write;
    // realpath resolves links so the temporary sits beside the real file. Any stat failure other
    // than ENOENT refuses.
    if (::stat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode) || (status.st_mode & anyWriteBit) == 0 ||
            ::access(target.c_str(), W_OK) != 0)
            return std::nullopt;
        char real[PATH_MAX];
        if (::realpath(target.c_str(), real) == nullptr)
            return std::nullopt;
        resolved = real;
        existing = status;
    } else if (errno != ENOENT) {
        return std::nullopt;
    }

    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        std::string temporary = TemporaryNameBeside(resolved, attempt);
        // CreateNew refuses a name that already exists, such as a leftover, and the next attempt
        // follows.
        std::optional<PosixFile> file = PosixFile::CreateNew(temporary);
        if (!file)
            continue;
        ReplacementFile replacement(std::move(resolved), std::move(temporary), std::move(*file),
                                    newSize);
        if (!existing)
            return replacement;
        struct stat created {};
        // Where the new file's owner or group differs from the old file's, the file is written in
        // place instead, and this replacement unlinks its temporary as it goes out of scope.
        if (::stat(replacement.temporary_.c_str(), &created) != 0 ||
            created.st_uid != existing->st_uid || created.st_gid != existing->st_gid)
            return InPlace(replacement.target_, newSize);
        replacement.file_.SetPermissions(existing->st_mode & permissionBits);
        return replacement;
    }
    // No temporary could be made: an existing file is written in place, and a new one cannot be
    // made at all.
    if (existing)
        return InPlace(resolved, newSize);
    return std::nullopt;
}

std::optional<ReplacementFile> ReplacementFile::InPlace(const std::string& target,
                                                        std::int64_t newSize)
{
    std::optional<PosixFile> file = PosixFile::OpenExisting(target);
    if (!file)
        return std::nullopt;
    file->Reserve(newSize);
    return ReplacementFile(target, {}, std::move(*file), newSize);
}

void ReplacementFile::Commit()
{
    // In place, any old content past newSize is cut off.
    if (temporary_.empty())
        file_.Truncate(newSize_);
    file_.Flush();
    file_.Close();
    if (temporary_.empty())
        return;
    // On failure temporary_ stays set, so the destructor removes the new file.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        throw IoError::FromSystemError(errno);
    temporary_.clear();
}

} // namespace files
