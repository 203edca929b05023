/*
 * Formats doubles with a chosen decimal separator and parses such text back. Each formatter starts
 * from ToDecimalDigits, a 15-significant-digit scientific rendering split into sign, digits and
 * exponent. FormatGeneral trims it to plain or E notation, FormatAtLeastTwoDecimals pads that
 * result, and FormatField rounds to hundredths itself. ParseNumber rebuilds its input in the form
 * std::from_chars reads and yields 0 for anything it cannot take whole.
 */
#include "text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace text {
namespace {

constexpr int significantDigits = 15;

// A finite, non-zero value rounded to 15 significant digits:
// value = sign * d.dddddddddddddd * 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

DecimalDigits ToDecimalDigits(double value)
{
    char buffer[64];
    // Precision 14 after the point gives 15 significant digits, so 1234.5 becomes
    // 1.23450000000000e+03.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    DecimalDigits decimal;
    std::size_t pos = 0;
    // Only finite, non-zero values reach here, so the text is an optional sign, one digit, a
    // point, 14 digits and the exponent.
    if (text[pos] == '-') {
        decimal.negative = true;
        ++pos;
    }
    const std::size_t exponentMark = text.find('e');
    for (std::size_t i = pos; i < exponentMark; ++i) {
        if (text[i] != '.')
            decimal.digits += text[i];
    }
    decimal.exponent = std::atoi(std::string(text.substr(exponentMark + 1)).c_str());
    return decimal;
}

std::string NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Adds one unit in the last place of a string of decimal digits.
void Increment(std::string& digits)
{
    // Carries through trailing nines, so 199 becomes 200, and 99 becomes 100 through the inserted
    // leading 1.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string FormatGeneral(double value, char decimalSeparator)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0.0)
        return "0";

    DecimalDigits decimal = ToDecimalDigits(value);
    // Trailing zeros go; the leading digit is non-zero, so at least one digit stays.
    const std::size_t lastNonZero = decimal.digits.find_last_not_of('0');
    decimal.digits.erase(lastNonZero + 1);

    std::string text = decimal.negative ? "-" : "";
    const int exponent = decimal.exponent;
    // Exponents from -4 to 14 print plainly, the others in E notation.
    if (exponent >= -4 && exponent < significantDigits) {
        if (exponent < 0) {
            text += '0';
            text += decimalSeparator;
            // 0.00123 has exponent -3, giving 0, the separator, two zeros, then 123.
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += decimal.digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            std::string digits = decimal.digits;
            // Pads with zeros when the digits end before the units place: 1200 has digits 12 and
            // exponent 3, so it prints as 1200.
            if (digits.size() < integerDigits)
                digits.append(integerDigits - digits.size(), '0');
            text += digits.substr(0, integerDigits);
            if (digits.size() > integerDigits) {
                text += decimalSeparator;
                text += digits.substr(integerDigits);
            }
        }
        return text;
    }

    // With a comma separator, 1.5e20 prints as 1,5E20.
    text += decimal.digits[0];
    if (decimal.digits.size() > 1) {
        text += decimalSeparator;
        text += decimal.digits.substr(1);
    }
    text += 'E';
    text += std::to_string(exponent);
    return text;
}

std::string FormatAtLeastTwoDecimals(double value, char decimalSeparator)
{
    constexpr std::size_t leastDecimals = 2;
    std::string text = FormatGeneral(value, decimalSeparator);
    if (!std::isfinite(value) || text.find('E') != std::string::npos)
        return text;
    std::size_t separator = text.find(decimalSeparator);
    if (separator == std::string::npos) {
        separator = text.size();
        text += decimalSeparator;
    }
    const std::size_t decimals = text.size() - separator - 1;
    // 3 becomes 3,00 and 3,5 becomes 3,50, while 3,125 stays as it is.
    if (decimals < leastDecimals)
        text.append(leastDecimals - decimals, '0');
    return text;
}

std::string FormatField(double value, char decimalSeparator)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);

    std::string hundredths = "0";
    bool negative = false;
    if (value != 0.0) {
        const DecimalDigits decimal = ToDecimalDigits(value);
        negative = decimal.negative;
        // How many of the digits reach down to the hundredths.
        const int keep = decimal.exponent + 3;
        if (keep <= 0) {
            // Assigning the literal "1" here makes GCC 12 warn falsely
            // (-Wrestrict) in optimised builds.
            if (keep == 0 && decimal.digits[0] >= '5')
                hundredths.assign(1, '1');
        } else {
            const auto kept = static_cast<std::size_t>(keep);
            hundredths = decimal.digits.substr(0, kept);
            if (hundredths.size() < kept)
                hundredths.append(kept - hundredths.size(), '0');
            if (kept < decimal.digits.size() && decimal.digits[kept] >= '5')
                Increment(hundredths);
        }
    }
    // A value that rounds to zero loses its sign, so -0.001 prints as 0.00.
    if (hundredths.find_first_not_of('0') == std::string::npos)
        negative = false;
    // At least three digits leave a units digit before the two decimals, so 5 hundredths becomes
    // 005 and prints as 0.05.
    if (hundredths.size() < 3)
        hundredths.insert(0, 3 - hundredths.size(), '0');

    std::string text = negative ? "-" : "";
    text += hundredths.substr(0, hundredths.size() - 2);
    text += decimalSeparator;
    text += hundredths.substr(hundredths.size() - 2);
    return text;
}

double ParseNumber(std::string_view text, char decimalSeparator)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return 0.0;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    // The text is rebuilt in the one spelling std::from_chars reads, which
    // also keeps the system's locale out of the conversion.
    std::string plain;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-')
            plain += '-';
        ++pos;
    }
    bool haveDigit = false;
    bool haveSeparator = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            haveDigit = true;
            plain += c;
        } else if (c == decimalSeparator && !haveSeparator) {
            haveSeparator = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (!haveDigit)
        return 0.0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        plain += 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            plain += text[pos++];
        const std::size_t exponentStart = pos;
        while (pos < text.size() && IsDigit(text[pos]))
            plain += text[pos++];
        // An E with no digits after it makes the whole text invalid, as in 1,5E.
        if (pos == exponentStart)
            return 0.0;
    }
    if (pos != text.size())
        return 0.0;

    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A failed or partial conversion yields 0, and so does a value out of range for double.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size())
        return 0.0;
    return value;
}

} // namespace text
