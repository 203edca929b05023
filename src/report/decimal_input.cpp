#include "report/decimal_input.h"

#include <QRegularExpression>

#include <cmath>

namespace report {

std::optional<double> ReadDecimal(const QString& text, char decimalSeparator)
{
    QString number = text.trimmed();
    number.replace(QChar::fromLatin1(decimalSeparator), QLatin1Char('.'));
    // Only digits with one point and an exponent: toDouble() alone would
    // also take "inf" and "nan".
    static const QRegularExpression form(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!form.match(number).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace report
