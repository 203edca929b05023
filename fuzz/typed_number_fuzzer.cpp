// Whatever is typed or pasted into a length field reads as a finite number,
// or as 0 when it is not a number; never a crash.
//
// The first byte of an input chooses the decimal separator ('.' for '.',
// anything else for ','); the rest is the field's text.
#include "text/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters that can appear in a number: any other makes the text no number.
bool CanBeInNumber(char c, char separator)
{
    return IsDigit(c) || c == separator || c == '+' || c == '-' || c == 'E' || c == 'e' ||
           c == ' ';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = data[0] == '.' ? '.' : ',';
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const double value = text::ParseNumber(text, separator);
    Check(std::isfinite(value));

    bool anyDigit = false;
    bool anyForeign = false;
    std::size_t separators = 0;
    for (const char c : text) {
        anyDigit = anyDigit || IsDigit(c);
        anyForeign = anyForeign || !CanBeInNumber(c, separator);
        separators += c == separator ? 1 : 0;
    }
    if (!anyDigit || anyForeign || separators > 1)
        Check(value == 0.0);

    // Blanks around a number do not change it.
    const std::string padded = "  " + std::string(text) + " ";
    Check(text::ParseNumber(padded, separator) == value);

    // A minus sign in front of an unsigned number negates it.
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string_view::npos && (IsDigit(text[first]) || text[first] == separator)) {
        const std::string negated = "-" + std::string(text.substr(first));
        Check(text::ParseNumber(negated, separator) == -value);
    }
    return 0;
}
