#include "report/number_format.h"

#include "geometry/estimate.h"
#include "geometry/number_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace report {
namespace {

// Beyond this a length has no centimetres worth rounding to, and the
// rounding itself could overflow.
constexpr double largestRoundedLength = 1e13;

// Rounded half away from zero to a number of decimals, to tens, hundreds
// and so on for a negative count; a value that rounds to nothing loses its
// sign, so that no "-0,00" shows.
double RoundedTo(double value, int decimals)
{
    const double rounded =
        decimals >= 0 ? std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals)
                      : std::round(value / std::pow(10.0, -decimals)) * std::pow(10.0, -decimals);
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
    return QString::number(RoundedTo(value, decimals), 'f', std::max(decimals, 0))
        .replace(QLatin1Char('.'), QChar::fromLatin1(separator_));
}

QString NumberFormat::Signed(double value, int decimals) const
{
    const QString text = Fixed(value, decimals);
    return RoundedTo(value, decimals) > 0.0 ? QLatin1Char('+') + text : text;
}

QString NumberFormat::Uncertainty(double uncertainty) const
{
    const geometry::RoundedEstimate shown = geometry::RoundForDisplay({0.0, uncertainty});
    return Fixed(shown.uncertainty, shown.decimals);
}

QString NumberFormat::Percent(double share) const
{
    const double percent = std::round(share * 100.0);
    if (percent == 0.0 && share > 0.0)
        return QCoreApplication::translate("report::NumberFormat", "unter 1 %");
    return QString::number(percent, 'f', 0) + QStringLiteral(" %");
}

} // namespace report
