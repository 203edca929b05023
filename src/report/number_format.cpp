/*
 * Writes the report's numbers with the user's decimal separator, rounding half away from zero
 * through text::RoundToDecimals before writing. Length rounds to centimetres and then writes
 * through General. Fixed and Signed write a set count of decimals. Uncertainty lets
 * accuracy::RoundForDisplay choose that count. Percent gives whole per cent.
 */
#include "report/number_format.h"

#include "accuracy/estimate.h"
#include "text/number_text.h"
#include "text/round_to_decimals.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace report {
namespace {

// Beyond this a length has no centimetres worth rounding to, and the
// rounding itself could overflow.
constexpr double largestRoundedLength = 1e13;

} // namespace

QString NumberFormat::Length(double metres) const
{
    // From 1e13 m on, the rounding is skipped and the value is written as given.
    return General(std::fabs(metres) < largestRoundedLength ? text::RoundToDecimals(metres, 2)
                                                            : metres);
}

QString NumberFormat::General(double value) const
{
    return QString::fromStdString(text::FormatGeneral(value, separator_));
}

QString NumberFormat::Fixed(double value, int decimals) const
{
    // QString::number writes a dot, which is swapped for the separator. A negative count rounds to
    // tens or hundreds first and then writes no decimals.
    return QString::number(text::RoundToDecimals(value, decimals), 'f', std::max(decimals, 0))
        .replace(QLatin1Char('.'), QChar::fromLatin1(separator_));
}

QString NumberFormat::Signed(double value, int decimals) const
{
    const QString text = Fixed(value, decimals);
    // The sign is tested on the rounded value, so 0.004 at 2 decimals shows "0,00" without a plus.
    return text::RoundToDecimals(value, decimals) > 0.0 ? QLatin1Char('+') + text : text;
}

QString NumberFormat::Uncertainty(double uncertainty) const
{
    // The mean is passed as 0 because only the uncertainty's rounding is wanted.
    const accuracy::RoundedEstimate shown = accuracy::RoundForDisplay({0.0, uncertainty});
    return Fixed(shown.uncertainty, shown.decimals);
}

QString NumberFormat::Percent(double share) const
{
    const double percent = std::round(share * 100.0);
    // A share of 0.004 rounds to 0 yet is above zero, so it reads "unter 1 %". A share of exactly
    // 0 reads "0 %".
    if (percent == 0.0 && share > 0.0)
        return QCoreApplication::translate("report::NumberFormat", "unter 1 %");
    return QString::number(percent, 'f', 0) + QStringLiteral(" %");
}

} // namespace report
