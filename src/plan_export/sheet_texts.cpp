#include "plan_export/sheet_texts.h"

#include "geometry/reading.h"
#include "wording/reading_name.h"

#include <QCoreApplication>

#include <cstddef>

namespace plan_export {
namespace {

std::string Text(const char* german)
{
    return QCoreApplication::translate("plan_export::Sheet", german).toStdString();
}

} // namespace

sheet::SheetTexts SheetTextsFor(int denominator, const QDate& date)
{
    sheet::SheetTexts texts;
    texts.scale = QCoreApplication::translate("plan_export::Sheet", "Maßstab 1:%1")
                      .arg(denominator)
                      .toStdString();
    texts.printNote = Text("In Originalgröße drucken, nicht an die Seite anpassen");
    texts.date = QCoreApplication::translate("plan_export::Sheet", "Datum: %1")
                     .arg(date.toString(QStringLiteral("dd.MM.yyyy")))
                     .toStdString();
    // As the input tab captions them.
    for (std::size_t row = 0; row < geometry::allReadings.size(); ++row)
        texts.captions[row] =
            (wording::ReadingName(geometry::allReadings[row]) + QLatin1Char(':')).toStdString();
    return texts;
}

} // namespace plan_export
