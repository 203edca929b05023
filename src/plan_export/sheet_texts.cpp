#include "plan_export/sheet_texts.h"

#include <QCoreApplication>

namespace plan_export {
namespace {

std::string Text(const char* german)
{
    return QCoreApplication::translate("plan_export::Sheet", german).toStdString();
}

} // namespace

plan::SheetTexts SheetTextsFor(int denominator, const QDate& date)
{
    plan::SheetTexts texts;
    texts.scale = QCoreApplication::translate("plan_export::Sheet", "Maßstab 1:%1")
                      .arg(denominator)
                      .toStdString();
    texts.printNote = Text("In Originalgröße drucken, nicht an die Seite anpassen");
    texts.date = QCoreApplication::translate("plan_export::Sheet", "Datum: %1")
                     .arg(date.toString(QStringLiteral("dd.MM.yyyy")))
                     .toStdString();
    texts.captions = {Text("Seitenlänge links:"), Text("Seitenlänge rechts:"),
                      Text("Seitenlänge oben:"),  Text("Seitenlänge unten:"),
                      Text("Teilstück links:"),   Text("Teilstück unten:"),
                      Text("Querstück:")};
    return texts;
}

} // namespace plan_export
