// Every finite double shown as a result text reads back as the same value
// rounded to 15 significant digits, with a decimal comma and with a decimal
// point, and the text keeps the general form: no trailing zeros, no
// thousands separator, "E" notation outside 1E-4 <= |x| < 1E15.
//
// An input is the double's eight bytes in little-endian order.
#include "text/number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

static_assert(std::endian::native == std::endian::little, "inputs are the double's own bytes");

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value rounded to 15 significant digits, by the C library rather than
// by the code under test, and its decimal exponent.
struct Rounded {
    double value = 0.0;
    int exponent = 0;
};

Rounded RoundedToFifteenDigits(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", value);
    Rounded rounded;
    rounded.value = std::strtod(text, nullptr);
    rounded.exponent = std::atoi(std::strchr(text, 'e') + 1);
    // A rounding beyond the largest double is no number to the reader.
    if (std::isinf(rounded.value))
        rounded.value = 0.0;
    return rounded;
}

void CheckGeneralForm(const std::string& text, double value, int exponent, char separator)
{
    for (const char c : text)
        Check(IsDigit(c) || c == separator || c == '-' || c == 'E');
    Check((text.front() == '-') == std::signbit(value) || value == 0.0);

    const std::size_t mark = text.find('E');
    const bool fixed = value == 0.0 || (exponent >= -4 && exponent < 15);
    Check(fixed == (mark == std::string::npos));

    const std::string mantissa = text.substr(0, mark);
    if (mantissa.find(separator) != std::string::npos)
        Check(mantissa.back() != '0' && mantissa.back() != separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0;

    const Rounded expected = RoundedToFifteenDigits(value);
    for (const char separator : {',', '.'}) {
        const std::string text = text::FormatGeneral(value, separator);
        CheckGeneralForm(text, value, expected.exponent, separator);
        Check(text::ParseNumber(text, separator) == expected.value);
    }
    return 0;
}
