#pragma once

#include <string>
#include <string_view>

namespace text {

// Number texts as the user sees and types them. The decimal separator is the
// one of the user's regional settings; no thousands separator is ever written
// or accepted.

// The general form of result texts: rounded to 15 significant digits, no
// trailing zeros, fixed notation for 1E-4 <= |x| < 1E15, otherwise one digit,
// the separator, the rest and "E" with the exponent ("1E15", "1,5E-5").
std::string FormatGeneral(double value, char decimalSeparator);

// A measured length as a sheet for others states it: the general form with
// at least two decimals, so that a reading to the centimetre shows its
// trailing zero and a finer one keeps its digits ("19,70", "19,705", "5,00").
// Scientific forms stay as the general form writes them.
std::string FormatAtLeastTwoDecimals(double value, char decimalSeparator);

// The form of a value put into an input field: two decimals, half away from
// zero ("20,00", "14,14"). Halves are judged on the value's 15 significant
// digits, so a typed 1,005 shows as 1,01 even though its binary value lies
// a hair below.
std::string FormatField(double value, char decimalSeparator);

// Reads a typed number: optional blanks, a sign, digits with at most one
// separator, an optional exponent, optional blanks. Anything else, the empty
// text and numbers beyond the double range included, reads as 0.
double ParseNumber(std::string_view text, char decimalSeparator);

} // namespace text
