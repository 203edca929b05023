#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace files {

// An open file as a plain stream of bytes. Every read and write transfers all
// of its bytes or throws IoError; the descriptor is closed on every way out.
class PosixFile {
public:
    // Takes over an open descriptor.
    explicit PosixFile(int descriptor);
    PosixFile(PosixFile&& other) noexcept;
    PosixFile& operator=(PosixFile&& other) noexcept;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;
    ~PosixFile();

    // An existing regular file, opened for reading and writing. Nothing when
    // the system refuses, when it is no regular file (a pipe would block the
    // program), or when its permission bits grant no write access: such a
    // file counts as read-only even for root.
    static std::optional<PosixFile> OpenExisting(const std::string& path);

    // An existing regular file, opened for reading only: for those who only
    // read it, whatever its permissions say about writing.
    static std::optional<PosixFile> OpenToRead(const std::string& path);

    // A file that must not exist yet, for reading and writing, with the usual
    // permissions less the user's umask. Nothing when it cannot be created.
    static std::optional<PosixFile> CreateNew(const std::string& path);

    // Fails with "Read beyond end of file" when the file ends first.
    void ReadExactly(std::span<std::byte> bytes);
    void WriteAll(std::span<const std::byte> bytes);

    // The bytes between the current position and the end of the file.
    std::int64_t BytesLeft() const;

    void SetPermissions(unsigned mode);
    // Takes the room for a file of that size on the medium now, so that a
    // full disk or the file size limit fails here, before anything of the
    // file is overwritten; the content stays as it is.
    void Reserve(std::int64_t size);
    // Cuts the file to that size.
    void Truncate(std::int64_t size);
    // Waits until the written bytes are on the medium.
    void Flush();
    // Closes at once and reports what the system says about it.
    void Close();

private:
    int descriptor_ = -1;
};

} // namespace files
