#pragma once

#include <QString>

#include <optional>

namespace report {

// A number the user gives for the accuracy report (a handling error, a check
// diagonal, an official area): the locale's decimal separator or the point,
// an optional sign and exponent, blanks around it. Empty for an empty text,
// a text that is no number, and a number beyond the double range, so that a
// slip in typing is never taken for 0.
std::optional<double> ReadDecimal(const QString& text, char decimalSeparator);

} // namespace report
