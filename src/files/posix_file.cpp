#include "files/posix_file.h"

#include "files/io_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {
namespace {

constexpr unsigned anyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// The regular file at path, opened with the access mode given; its status
// in status. Nothing when the system refuses or it is no regular file (a
// pipe would block the program).
std::optional<PosixFile> OpenRegularFile(const std::string& path, int accessMode,
                                         struct stat& status)
{
    // O_NONBLOCK keeps the open itself from waiting on a device; regular
    // files, the only ones kept, ignore it.
    const int descriptor = ::open(path.c_str(), accessMode | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return std::nullopt;
    PosixFile file(descriptor);
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return file;
}

} // namespace

PosixFile::PosixFile(int descriptor) : descriptor_(descriptor) {}

PosixFile::PosixFile(PosixFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1))
{
}

PosixFile& PosixFile::operator=(PosixFile&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

PosixFile::~PosixFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::optional<PosixFile> PosixFile::OpenExisting(const std::string& path)
{
    struct stat status {};
    std::optional<PosixFile> file = OpenRegularFile(path, O_RDWR, status);
    if (file && (status.st_mode & anyWriteBit) == 0)
        return std::nullopt;
    return file;
}

std::optional<PosixFile> PosixFile::OpenToRead(const std::string& path)
{
    struct stat status {};
    return OpenRegularFile(path, O_RDONLY, status);
}

std::optional<PosixFile> PosixFile::CreateNew(const std::string& path)
{
    const int descriptor =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor < 0)
        return std::nullopt;
    return PosixFile(descriptor);
}

void PosixFile::ReadExactly(std::span<std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::read(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw IoError::FromSystemError(errno);
        if (count == 0)
            throw IoError::ReadBeyondEndOfFile();
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
}

void PosixFile::WriteAll(std::span<const std::byte> bytes)
{
    // A write that stores only part of its bytes is tried again with the
    // rest, so that the system names the reason why it stopped.
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw IoError::FromSystemError(errno);
        if (count == 0)
            throw IoError::DiskFull();
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
}

std::int64_t PosixFile::BytesLeft() const
{
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        throw IoError::FromSystemError(errno);
    const off_t position = ::lseek(descriptor_, 0, SEEK_CUR);
    if (position < 0)
        throw IoError::FromSystemError(errno);
    // Another program may have shortened the file meanwhile.
    return status.st_size > position ? status.st_size - position : 0;
}

void PosixFile::SetPermissions(unsigned mode)
{
    if (::fchmod(descriptor_, static_cast<mode_t>(mode)) != 0)
        throw IoError::FromSystemError(errno);
}

void PosixFile::Reserve(std::int64_t size)
{
    if (size <= 0)
        return;
    // Returns the error instead of setting errno.
    if (const int error = ::posix_fallocate(descriptor_, 0, static_cast<off_t>(size)); error != 0)
        throw IoError::FromSystemError(error);
}

void PosixFile::Truncate(std::int64_t size)
{
    if (::ftruncate(descriptor_, static_cast<off_t>(size)) != 0)
        throw IoError::FromSystemError(errno);
}

void PosixFile::Flush()
{
    if (::fsync(descriptor_) != 0)
        throw IoError::FromSystemError(errno);
}

void PosixFile::Close()
{
    const int descriptor = std::exchange(descriptor_, -1);
    if (::close(descriptor) != 0)
        throw IoError::FromSystemError(errno);
}

} // namespace files
