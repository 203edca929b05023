/*
 * Words a tape class and its permitted limits for display. The tape model gives the limits in
 * metres, and they are turned into millimetres here before the general number form writes them
 * into a translatable sentence.
 */
#include "wording/tape_class_text.h"

#include "text/number_text.h"

#include <QCoreApplication>

namespace wording {
namespace {

// Scales by 1000 before formatting, so a limit of 0.0001 m comes out as "0,1" with a comma
// separator. The general form's rounding to 15 significant digits hides the binary error of the
// product.
QString Millimetres(double metres, char decimalSeparator)
{
    constexpr double millimetresPerMetre = 1000.0;
    return QString::fromStdString(
        text::FormatGeneral(metres * millimetresPerMetre, decimalSeparator));
}

} // namespace

QString TapeClassName(accuracy::TapeClass tapeClass)
{
    switch (tapeClass) {
    case accuracy::TapeClass::I:
        return QCoreApplication::translate("wording::TapeClassName", "Klasse I");
    case accuracy::TapeClass::II:
        return QCoreApplication::translate("wording::TapeClassName", "Klasse II");
    case accuracy::TapeClass::III:
        return QCoreApplication::translate("wording::TapeClassName", "Klasse III");
    // Unknown falls out of the switch to the final return. That return also catches any value
    // outside the enumerators.
    case accuracy::TapeClass::Unknown:
        break;
    }
    return QCoreApplication::translate("wording::TapeClassName", "unbekannt");
}

QString TapeClassLimits(accuracy::TapeClass tapeClass, char decimalSeparator)
{
    // Both the fixed part and the per-metre part go through the same millimetre scaling. The
    // per-metre part reads as millimetres per metre.
    const accuracy::TapeClassLimits limits = accuracy::LimitsOf(tapeClass);
    return QCoreApplication::translate("wording::TapeClassLimits", "± (%1 mm + %2 mm je Meter)")
        .arg(Millimetres(limits.fixed, decimalSeparator),
             Millimetres(limits.perMetre, decimalSeparator));
}

} // namespace wording
