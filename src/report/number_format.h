#pragma once

#include <QString>

namespace report {

// How the report writes its numbers: the decimal separator of the user's
// regional settings, no thousands separator, like every number text of the
// program.
class NumberFormat {
public:
    explicit NumberFormat(char decimalSeparator) : separator_(decimalSeparator) {}

    // A length in metres to the centimetre, without trailing zeros ("14,14",
    // "20"): the readings and the lengths derived from them.
    QString Length(double metres) const;
    // A value as given, in the program's general number text.
    QString General(double value) const;
    // Rounded half away from zero to a number of decimals; a negative count
    // rounds to tens, hundreds and so on, written without decimals.
    QString Fixed(double value, int decimals) const;
    // The same with a plus sign for a positive value: a difference.
    QString Signed(double value, int decimals) const;
    // A share between 0 and 1 in whole per cent ("45 %"); a share that is
    // there but rounds to 0 reads "unter 1 %".
    QString Percent(double share) const;
    // A standard uncertainty on its own, to two significant digits.
    QString Uncertainty(double uncertainty) const;

private:
    char separator_;
};

} // namespace report
