/*
 * Builds the IoError texts: fixed ones for the end of the file and a full disk, and a mapping of
 * errno values to access, space or a numbered general message.
 */
#include "files/io_error.h"

#include <cerrno>
#include <string>

namespace files {

IoError IoError::ReadBeyondEndOfFile()
{
    return IoError("Read beyond end of file");
}

IoError IoError::DiskFull()
{
    return IoError("Disk full");
}

IoError IoError::FromSystemError(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return IoError("File access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DiskFull();
    default:
        return IoError("I/O error " + std::to_string(errorNumber));
    }
}

} // namespace files
