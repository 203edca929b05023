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

ReplacementFile::ReplacementFile(std::string target, std::string temporary, PosixFile file)
    : target_(std::move(target)), temporary_(std::move(temporary)), file_(std::move(file))
{
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::exchange(other.temporary_, {})),
      file_(std::move(other.file_))
{
}

ReplacementFile::~ReplacementFile()
{
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

std::optional<ReplacementFile> ReplacementFile::CreateFor(const std::string& target)
{
    std::string resolved = target;
    std::optional<unsigned> keptPermissions;
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode) || (status.st_mode & anyWriteBit) == 0 ||
            ::access(target.c_str(), W_OK) != 0)
            return std::nullopt;
        char real[PATH_MAX];
        if (::realpath(target.c_str(), real) == nullptr)
            return std::nullopt;
        resolved = real;
        keptPermissions = status.st_mode & permissionBits;
    } else if (errno != ENOENT) {
        return std::nullopt;
    }

    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        std::string temporary = TemporaryNameBeside(resolved, attempt);
        std::optional<PosixFile> file = PosixFile::CreateNew(temporary);
        if (!file)
            continue;
        ReplacementFile replacement(std::move(resolved), std::move(temporary), std::move(*file));
        if (keptPermissions)
            replacement.file_.SetPermissions(*keptPermissions);
        return replacement;
    }
    return std::nullopt;
}

void ReplacementFile::Commit()
{
    file_.Flush();
    file_.Close();
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        throw IoError::FromSystemError(errno);
    temporary_.clear();
}

} // namespace files
