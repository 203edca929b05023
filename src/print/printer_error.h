#pragma once

#include <stdexcept>

namespace print {

// A print that cannot start or cannot reach the printer. The texts are
// German, like everything the program itself says.
class PrinterError : public std::runtime_error {
public:
    static PrinterError NoDefaultPrinter();
    // The default printer cannot be opened or does not take the job.
    static PrinterError InvalidPrinter();
    // The program's print module is missing or damaged; the reason is the
    // system's own.
    static PrinterError ModuleMissing(const char* reason);

private:
    using std::runtime_error::runtime_error;
};

} // namespace print
