#include "report/number_format.h"

#include "geometry/number_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace report {
namespace {

// Beyond this a length has no centimetres worth rounding to, and the
// rounding itself could overflow.
constexpr double largestRoundedLength = 1e13;

// Rounded half away from zero, and a value that rounds to nothing without
// its sign, so that no "-0,00" shows.
double RoundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return std::isfinite(rounded) ? rounded + 0.0 : value;
}

} // namespace

QString NumberFormat::Length(double metres) const
{
    return General(std::fabs(metres) < largestRoundedLength ? RoundedTo(metres, 2) : metres);
}

QString NumberFormat::General(double value) const
{
    return QString::fromStdString(geometry::FormatGeneral(value, separator_));
}

QString NumberFormat::Fixed(double value, int decimals) const
{
    const int shownDecimals = std::max(decimals, 0);
    return QString::number(RoundedTo(value, shownDecimals), 'f', shownDecimals)
        .replace(QLatin1Char('.'), QChar::fromLatin1(separator_));
}

QString NumberFormat::Signed(double value, int decimals) const
{
    const QString text = Fixed(value, decimals);
    return RoundedTo(value, std::max(decimals, 0)) > 0.0 ? QLatin1Char('+') + text : text;
}

QString NumberFormat::Percent(double share) const
{
    const double percent = std::round(share * 100.0);
    if (percent == 0.0 && share > 0.0)
        return QCoreApplication::translate("report::NumberFormat", "unter 1 %");
    return QString::number(percent, 'f', 0) + QStringLiteral(" %");
}

} // namespace report
