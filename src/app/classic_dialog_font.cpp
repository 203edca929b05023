/*
 * Picks the dialog font by checking its candidate families against the installed list, so Qt is
 * handed a family it has.
 */
#include "app/classic_dialog_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace app {

QFont ClassicDialogFont()
{
    const QStringList families = {QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Microsoft Sans Serif"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    const QStringList installed = QFontDatabase::families();
    QFont font;
    font.setPointSize(8);
    // The first installed family in list order wins, matched in any letter case; the size stays 8
    // points.
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            return font;
        }
    }
    // None installed, so Qt tries each name and then its own fallbacks.
    font.setFamilies(families);
    return font;
}

} // namespace app
