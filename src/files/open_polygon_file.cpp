/*
 * Opens a polygon file read-only and refuses it as too large by its size before reading. Otherwise
 * it reads all the bytes into a string and parses them with ReadPolygonFile.
 */
#include "files/open_polygon_file.h"

#include "files/posix_file.h"

#include <cstddef>
#include <span>

namespace files {

std::optional<PolygonFileContent> OpenPolygonFile(const std::string& path)
{
    std::optional<PosixFile> file = PosixFile::OpenToRead(path);
    if (!file)
        return std::nullopt;
    // The file has just been opened, so the bytes left are its whole size.
    const std::int64_t size = file->BytesLeft();
    if (size > static_cast<std::int64_t>(maxPolygonFileBytes))
        return PolygonFileContent{
            std::nullopt, PolygonFileError{PolygonFileProblem::TooLarge, "", 0, std::nullopt}};
    std::string text(static_cast<std::size_t>(size), '\0');
    file->ReadExactly(std::as_writable_bytes(std::span(text)));
    return ReadPolygonFile(text);
}

} // namespace files
