/*
 * Names a taped length, which holds either a reading or a check diagonal. Readings take
 * wording::ReadingName and diagonals take CheckText::DiagonalName. The in-sentence form adds the
 * article for diagonals, and ObservationName adds the taping number when one is set.
 */
#include "report/taped_length_name.h"

#include "report/check_text.h"
#include "wording/reading_name.h"

#include <QCoreApplication>

namespace report {

QString TapedLengthName(accuracy::TapedLength length)
{
    // If the length is not a reading, it is taken as a CheckDiagonal through std::get.
    if (const auto* reading = std::get_if<geometry::Reading>(&length))
        return wording::ReadingName(*reading);
    return CheckText::DiagonalName(std::get<accuracy::CheckDiagonal>(length));
}

QString TapedLengthInSentence(accuracy::TapedLength length)
{
    // Readings need no article, so only diagonals gain "die" below.
    if (std::holds_alternative<geometry::Reading>(length))
        return TapedLengthName(length);
    return QCoreApplication::translate("report::TapedLengthName", "die %1")
        .arg(TapedLengthName(length));
}

QString ObservationName(const accuracy::PlotObservation& observation, bool inSentence)
{
    const QString name = inSentence ? TapedLengthInSentence(observation.length)
                                    : TapedLengthName(observation.length);
    // An observation without a taping number is named by its length alone. With number 2 it reads
    // "Seitenlänge rechts, 2. Messung".
    if (!observation.taping)
        return name;
    return QCoreApplication::translate("report::TapedLengthName", "%1, %2. Messung")
        .arg(name)
        .arg(*observation.taping);
}

} // namespace report
