#pragma once

#include <stdexcept>

namespace files {

// A read or write of a calculation file that did not transfer all its bytes.
// The texts are the English ones users of the old program know; the window's
// error handler shows them as they are.
class IoError : public std::runtime_error {
public:
    static IoError ReadBeyondEndOfFile();
    static IoError DiskFull();
    // The system's refusal as its error number says: "File access denied",
    // "Disk full" when the medium or the file size limit is exhausted,
    // otherwise "I/O error <number>".
    static IoError FromSystemError(int errorNumber);

private:
    using std::runtime_error::runtime_error;
};

} // namespace files
