/*
 * Maps each reading to the translatable name the input tab shows, with every string in one
 * translation context.
 */
#include "wording/reading_name.h"

#include <QCoreApplication>

namespace wording {

QString ReadingName(geometry::Reading reading)
{
    switch (reading) {
    case geometry::Reading::Left:
        return QCoreApplication::translate("wording::ReadingName", "Seitenlänge links");
    case geometry::Reading::Right:
        return QCoreApplication::translate("wording::ReadingName", "Seitenlänge rechts");
    case geometry::Reading::Top:
        return QCoreApplication::translate("wording::ReadingName", "Seitenlänge oben");
    case geometry::Reading::Bottom:
        return QCoreApplication::translate("wording::ReadingName", "Seitenlänge unten");
    case geometry::Reading::PartLeft:
        return QCoreApplication::translate("wording::ReadingName", "Teilstück links");
    case geometry::Reading::PartBottom:
        return QCoreApplication::translate("wording::ReadingName", "Teilstück unten");
    // The cross piece leaves the switch by break so that one final return serves it. The same
    // return also covers any value outside the listed enumerators, so that path still returns a
    // name instead of running off the end.
    case geometry::Reading::CrossPiece:
        break;
    }
    return QCoreApplication::translate("wording::ReadingName", "Querstück");
}

} // namespace wording
