/*
 * Joins names the way a sentence lists them, with commas and a translatable " und " before the
 * last name.
 */
#include "wording/list_in_words.h"

#include <QCoreApplication>

namespace wording {

QString ListInWords(const QStringList& names)
{
    // With no names, joining gives the empty text; with one name, it gives that name alone.
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) +
           QCoreApplication::translate("wording::ListInWords", " und ") + names.last();
}

} // namespace wording
