/*
 * Gives each reading its input-tab name and joins names into a German list with "und". All strings
 * go through Qt translation under the context report::ReadingName.
 */
#include "report/reading_name.h"

#include <QCoreApplication>

namespace report {

QString ReadingName(geometry::Reading reading)
{
    // CrossPiece, and any value not listed, leave the switch and return "Querstück", so every path
    // returns a name.
    switch (reading) {
    case geometry::Reading::Left:
        return QCoreApplication::translate("report::ReadingName", "Seitenlänge links");
    case geometry::Reading::Right:
        return QCoreApplication::translate("report::ReadingName", "Seitenlänge rechts");
    case geometry::Reading::Top:
        return QCoreApplication::translate("report::ReadingName", "Seitenlänge oben");
    case geometry::Reading::Bottom:
        return QCoreApplication::translate("report::ReadingName", "Seitenlänge unten");
    case geometry::Reading::PartLeft:
        return QCoreApplication::translate("report::ReadingName", "Teilstück links");
    case geometry::Reading::PartBottom:
        return QCoreApplication::translate("report::ReadingName", "Teilstück unten");
    case geometry::Reading::CrossPiece:
        break;
    }
    return QCoreApplication::translate("report::ReadingName", "Querstück");
}

QString ListInWords(const QStringList& names)
{
    // An empty list gives an empty string, and one name comes back unchanged.
    if (names.size() < 2)
        return names.join(QString());
    // For example, three names give "A, B" + " und " + "C". The joining word is translated on its
    // own.
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) +
           QCoreApplication::translate("report::ReadingName", " und ") + names.last();
}

} // namespace report
