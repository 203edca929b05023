/*
 * Turns a locale's decimal point into the single char the number texts take, and falls back to the
 * point otherwise.
 */
#include "wording/decimal_separator.h"

#include <QLocale>

namespace wording {

char DecimalSeparatorOf(const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    if (separator.size() == 1 && separator[0].unicode() < 128)
        return static_cast<char>(separator[0].unicode());
    return '.';
}

} // namespace wording
