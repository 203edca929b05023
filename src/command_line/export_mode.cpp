/*
 * Implements the --export mode. The selector takes the output file, whose extension picks PDF, SVG
 * or DXF, and three more options choose paper, orientation and scale. CheckOptions() validates
 * their values before Run(), which therefore dereferences the parsed format, paper and scale
 * without checking again. Run() hands polygon files to ExportPolygonFile. Otherwise it reads the
 * calculation file, stops at any problem the calculation check finds, and passes the lengths, the
 * presentation and the sheet details to PlotExport. It returns 0 on success and 1 on every
 * failure, after printing a message.
 */
#include "command_line/export_mode.h"

#include "accuracy/set_problem.h"
#include "command_line/calculation_file_input.h"
#include "command_line/kept_accuracy_inputs.h"
#include "command_line/message_output.h"
#include "command_line/polygon_export.h"
#include "files/polygon_file.h"
#include "plan_export/place_and_date.h"
#include "plan_export/plot_export.h"
#include "report/number_format.h"
#include "report/problem_text.h"
#include "sheet/map_scale.h"
#include "wording/decimal_separator.h"
#include "wording/list_in_words.h"

#include <QCommandLineParser>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <exception>

namespace command_line {
namespace {

// Options() and the parser lookups share these names, so an option and the query for its value
// always match.
const QString exportName = QStringLiteral("export");
const QString paperName = QStringLiteral("paper");
const QString landscapeName = QStringLiteral("landscape");
const QString scaleName = QStringLiteral("scale");

std::optional<sheet::PaperSize> PaperNamed(const QString& name)
{
    // Compared in lower case, so "A4", "a4" and "LETTER" are all accepted.
    const QString lower = name.toLower();
    if (lower == QStringLiteral("a4"))
        return sheet::PaperSize::A4;
    if (lower == QStringLiteral("a3"))
        return sheet::PaperSize::A3;
    if (lower == QStringLiteral("letter"))
        return sheet::PaperSize::Letter;
    return std::nullopt;
}

// "1:200" gives 200 when it is a scale of the series.
std::optional<int> ScaleNamed(const QString& text)
{
    // At most nine digits keeps toInt within int range. Spaces around the text are trimmed, but
    // not those inside, so "1 : 200" fails.
    static const QRegularExpression ratio(QStringLiteral("^1:(\\d{1,9})$"));
    const QRegularExpressionMatch match = ratio.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int denominator = match.captured(1).toInt();
    // A ratio that matches the pattern is still refused when its denominator is not in
    // sheet::scaleSeries.
    if (std::find(sheet::scaleSeries.begin(), sheet::scaleSeries.end(), denominator) ==
        sheet::scaleSeries.end())
        return std::nullopt;
    return denominator;
}

// "50, 100, … und 5000".
QString ScaleSeriesInWords()
{
    QStringList denominators;
    for (const int denominator : sheet::scaleSeries)
        denominators << QString::number(denominator);
    return wording::ListInWords(denominators);
}

} // namespace

QCommandLineOption ExportMode::Selector() const
{
    return QCommandLineOption(
        exportName,
        tr("Exportiert den Plan der Berechnungsdatei oder des Vielecks maßstäblich in die Datei "
           "AUSGABE, ohne Fenster; die Endung .pdf, .svg oder .dxf wählt das Format."),
        tr("AUSGABE"));
}

QList<QCommandLineOption> ExportMode::Options() const
{
    return {
        QCommandLineOption(paperName,
                           tr("Papier für PDF und SVG: A4 (vorgegeben), A3 oder Letter."),
                           tr("PAPIER")),
        QCommandLineOption(landscapeName, tr("Querformat statt Hochformat.")),
        QCommandLineOption(scaleName,
                           tr("Maßstab 1:N mit N aus %1; ohne ihn der größte, in den der Plan "
                              "passt.")
                               .arg(ScaleSeriesInWords()),
                           tr("1:N")),
    };
}

std::optional<QString> ExportMode::CheckOptions(const QCommandLineParser& parser) const
{
    // The selector always has a value, since QCommandLineParser requires one, so only the
    // extension is checked.
    if (!plan_export::FormatOfFileName(parser.value(exportName)))
        return tr("Die Ausgabedatei braucht die Endung .pdf, .svg oder .dxf.");
    // Paper and scale are checked only when given; without them, Run() keeps the defaults.
    if (parser.isSet(paperName) && !PaperNamed(parser.value(paperName)))
        return tr("Unbekanntes Papier „%1“: A4, A3 oder Letter.").arg(parser.value(paperName));
    if (parser.isSet(scaleName) && !ScaleNamed(parser.value(scaleName)))
        return tr("Unbekannter Maßstab „%1“.").arg(parser.value(scaleName));
    return std::nullopt;
}

int ExportMode::Run(const QCommandLineParser& parser, const QString& file)
{
    // Defaults from ExportSettings stand unless an option overrides them. Without --scale,
    // settings.scale keeps its default.
    plan_export::ExportSettings settings;
    const QString target = parser.value(exportName);
    // CheckOptions has already refused names without a known extension, so the optional holds a
    // value.
    settings.format = *plan_export::FormatOfFileName(target);
    if (parser.isSet(paperName))
        settings.paper.size = *PaperNamed(parser.value(paperName));
    if (parser.isSet(landscapeName))
        settings.paper.orientation = sheet::Orientation::Landscape;
    if (parser.isSet(scaleName))
        settings.scale = ScaleNamed(parser.value(scaleName));

    // The separator follows the system locale and is used both in the messages and on the sheet.
    const char separator = wording::DecimalSeparatorOf(QLocale());
    // Polygon files take their own path before ReadCalculationFile, which would refuse them.
    if (files::IsPolygonFileName(QFile::encodeName(file).toStdString()))
        return ExportPolygonFile(file, settings, target, separator);

    const std::optional<files::CalculationSet> set = ReadCalculationFile(file);
    // ReadCalculationFile has already printed why the file was refused.
    if (!set)
        return 1;
    // In the words of --report rather than the calculation's bare error.
    if (const std::optional<accuracy::SetProblem> problem =
            accuracy::FindCalculationProblem(set->lengths)) {
        PrintMessage(report::ProblemText(report::NumberFormat(separator)).Of(*problem));
        return 1;
    }
    try {
        const plan::PlanContent presentation = plan_export::PresentationOf(
            set->showDiagonal, QString::fromStdString(set->heading), separator);
        // The sheet gives what the file keeps: where and when it was
        // measured, and the accuracy inputs.
        plan_export::SheetDetails details;
        details.placeAndDate = plan_export::PlaceAndDateOf(set->supplement);
        details.accuracy = KeptAccuracyInputs(*set);
        // Prepare builds the export and WriteTo writes it to the target. Either may throw, and
        // both are caught below.
        plan_export::PlotExport::Prepare(set->lengths, presentation, settings, details)
            .WriteTo(target);
    } catch (const std::exception& error) {
        // The export's own and the calculation's errors, as the window's
        // boxes word them.
        PrintMessage(QString::fromStdString(error.what()));
        return 1;
    }
    // Reached only when the target file was written without an exception.
    return 0;
}

} // namespace command_line
