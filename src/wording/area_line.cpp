/*
 * Puts the area into the plan's translatable sentence. The number uses the general form with the
 * caller's separator, and " m²" is joined to it before it fills the placeholder.
 */
#include "wording/area_line.h"

#include "text/number_text.h"

#include <QCoreApplication>
#include <QString>

namespace wording {

std::string AreaLine(double area, char decimalSeparator)
{
    const QString number = QString::fromStdString(text::FormatGeneral(area, decimalSeparator));
    return QCoreApplication::translate("wording::AreaLine", "Die Grundfläche beträgt %1")
        .arg(number + QStringLiteral(" m²"))
        .toStdString();
}

} // namespace wording
