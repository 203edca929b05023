/*
 * Turns a refused polygon file into one translated message. The message is a fixed lead naming the
 * path, then a sentence for the problem kind, then the key and the line where the error carries
 * them.
 */
#include "polygon_window/file_error_text.h"

#include <QCoreApplication>

namespace polygon_window {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("polygon_window::FileErrorText", text);
}

QString ProblemText(files::PolygonFileProblem problem)
{
    using Problem = files::PolygonFileProblem;
    // Each problem kind maps to its own sentence; a value outside these cases falls through to the
    // empty text after the switch.
    switch (problem) {
    case Problem::TooLarge:
        return Tr("Sie ist zu groß für ein Vieleck.");
    case Problem::NotJson:
        return Tr("Sie ist beschädigt oder abgeschnitten.");
    case Problem::NestedTooDeep:
        return Tr("Sie ist tiefer verschachtelt, als ein Vieleck es ist.");
    case Problem::NotAPolygonFile:
        return Tr("Sie ist keine Vieleck-Datei.");
    case Problem::NewerVersion:
        return Tr("Sie stammt aus einer neueren Fassung des Programms.");
    case Problem::MissingKey:
        return Tr("Ein Eintrag fehlt.");
    case Problem::WrongType:
        return Tr("Ein Eintrag hat die falsche Art.");
    case Problem::UnknownKey:
        return Tr("Ein Eintrag ist unbekannt.");
    case Problem::UnknownSide:
        return Tr("Eine Seite ist weder \"left\" noch \"right\".");
    case Problem::UnknownPoint:
        return Tr("Ein Name ist weder Ecke noch Hilfspunkt.");
    case Problem::TextTooLong:
        return Tr("Ein Text ist zu lang.");
    case Problem::NotADate:
        return Tr("Ein Datum ist kein Tag der Form JJJJ-MM-TT.");
    case Problem::Unsound:
        return Tr("Die Maße darin passen nicht zu einem Vieleck.");
    }
    return {};
}

} // namespace

QString PolygonFileErrorText(const files::PolygonFileError& error, const QString& path)
{
    QString text = Tr("Die Datei %1 lässt sich nicht als Vieleck lesen. %2")
                       .arg(path, ProblemText(error.problem));
    if (!error.key.empty())
        text += QLatin1Char(' ') + Tr("Eintrag: %1").arg(QString::fromStdString(error.key));
    if (error.line > 0)
        text += QLatin1Char(' ') + Tr("Zeile: %1").arg(error.line);
    return text;
}

} // namespace polygon_window
