/*
 * Implements the --report mode. CheckOptions validates the option values before any file is read,
 * so that RequestFor and Run can dereference the parsed class, tolerance and repeats without
 * checking again. Run builds a tape model from the options and hands polygon files to
 * ReportPolygonFile. For calculation files it reads the set, merges the kept accuracy inputs with
 * the options in RequestFor, assesses the accuracy and prints the report as text or JSON. Numbers
 * in option values are read with the system locale's decimal separator, and the same separator
 * formats the output.
 */
#include "command_line/report_mode.h"

#include "accuracy/accuracy_report.h"
#include "accuracy/plot_network.h"
#include "command_line/calculation_file_input.h"
#include "command_line/kept_accuracy_inputs.h"
#include "command_line/message_output.h"
#include "command_line/polygon_report.h"
#include "files/polygon_file.h"
#include "report/accuracy_report_json.h"
#include "report/accuracy_report_text.h"
#include "report/decimal_input.h"
#include "wording/decimal_separator.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>

namespace command_line {
namespace {

// The long option names; Options, CheckOptions, RequestFor and Run all look the options up by
// these same strings.
const QString tapeClassOption = QStringLiteral("tape-class");
const QString toleranceOption = QStringLiteral("tolerance");
const QString checkDiagonalOption = QStringLiteral("check-diagonal");
const QString checkOtherDiagonalOption = QStringLiteral("check-other-diagonal");
const QString officialAreaOption = QStringLiteral("official-area");
const QString repeatOption = QStringLiteral("repeat");
const QString jsonOption = QStringLiteral("json");

char SystemDecimalSeparator()
{
    return wording::DecimalSeparatorOf(QLocale::system());
}

// The name is matched after trimming and upper-casing, so " ii " gives II; anything else gives
// nothing.
std::optional<accuracy::TapeClass> TapeClassNamed(const QString& name)
{
    const QString upper = name.trimmed().toUpper();
    if (upper == u"I")
        return accuracy::TapeClass::I;
    if (upper == u"II")
        return accuracy::TapeClass::II;
    if (upper == u"III")
        return accuracy::TapeClass::III;
    return std::nullopt;
}

// Gives nothing when the option is absent; otherwise gives whatever ReadDecimal makes of the
// value, which is itself nothing for an unreadable number.
std::optional<double> OptionalValue(const QCommandLineParser& parser, const QString& option)
{
    if (!parser.isSet(option))
        return std::nullopt;
    return report::ReadDecimal(parser.value(option), SystemDecimalSeparator());
}

// "right=22,36": a length by its key in the JSON report, and its value.
std::optional<accuracy::RepeatedReading> RepeatNamed(const QString& text)
{
    // Splits at the first '=', so "right=22,36" gives the key "right" and, with ',' as the system
    // separator, 22.36 metres.
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    const QString key = text.left(equals).trimmed();
    const std::optional<double> metres =
        report::ReadDecimal(text.mid(equals + 1), SystemDecimalSeparator());
    // The negated comparison rejects NaN as well as zero and negative lengths.
    if (!metres || !(*metres > 0.0))
        return std::nullopt;
    // The trimmed key must equal a length's JSON key exactly, case included.
    for (accuracy::TapedLength length : accuracy::allTapedLengths) {
        const std::string_view name = accuracy::KeyOf(length);
        if (key == QLatin1StringView(name.data(), static_cast<qsizetype>(name.size())))
            return accuracy::RepeatedReading{length, *metres};
    }
    return std::nullopt;
}

// The accuracy inputs the file keeps, each replaced by its option where one
// is given.
accuracy::AccuracyRequest RequestFor(const files::CalculationSet& set,
                                     const QCommandLineParser& parser)
{
    accuracy::AccuracyRequest request =
        KeptAccuracyInputs(set).value_or(accuracy::AccuracyRequest{});
    // The readings are set again because the fallback default request would otherwise lack the
    // file's lengths.
    request.readings = set.lengths;
    if (parser.isSet(tapeClassOption))
        request.tape.tapeClass = *TapeClassNamed(parser.value(tapeClassOption));
    if (parser.isSet(toleranceOption))
        request.tape.handling = *OptionalValue(parser, toleranceOption);
    if (parser.isSet(checkDiagonalOption))
        request.checkTopLeftToBottomRight = OptionalValue(parser, checkDiagonalOption);
    if (parser.isSet(checkOtherDiagonalOption))
        request.checkBottomLeftToTopRight = OptionalValue(parser, checkOtherDiagonalOption);
    if (parser.isSet(repeatOption)) {
        // Given repeats replace the kept ones entirely instead of adding to them.
        request.repeats.clear();
        for (const QString& repeat : parser.values(repeatOption))
            request.repeats.push_back(*RepeatNamed(repeat));
    }
    if (parser.isSet(officialAreaOption))
        request.officialArea = OptionalValue(parser, officialAreaOption);
    return request;
}

} // namespace

QCommandLineOption ReportMode::Selector() const
{
    return {QStringLiteral("report"),
            tr("Gibt aus, wie genau die Ergebnisse der Berechnungsdatei sind, ohne Fenster. "
               "Bandmaß, Kontrollmaße und Fläche laut Grundbuch kommen aus der Datei, soweit sie "
               "welche enthält; die folgenden Optionen ersetzen sie.")};
}

QList<QCommandLineOption> ReportMode::Options() const
{
    // The tolerance help shows the default tape's handling value, so the help follows any change
    // to TapeModel's default.
    return {
        {tapeClassOption,
         tr("Klasse des Bandmaßes beim Bericht: I, II oder III (sonst "
            "unbekannt, gerechnet wie III)."),
         tr("Klasse")},
        {toleranceOption,
         tr("Unsicherheit beim Ablesen und Anlegen je Maß in Metern (Standard %1).")
             .arg(QString::number(accuracy::TapeModel{}.handling)),
         tr("Meter")},
        {checkDiagonalOption,
         tr("Gemessene Diagonale von oben links nach unten rechts, in Metern."), tr("Meter")},
        {checkOtherDiagonalOption,
         tr("Gemessene Diagonale von unten links nach oben rechts, in Metern."), tr("Meter")},
        {officialAreaOption, tr("Fläche laut Grundbuch in Quadratmetern."), tr("Quadratmeter")},
        {repeatOption,
         tr("Ein weiteres Mal gemessenes Maß, etwa right=22,36 (left, right, top, bottom, "
            "partLeft, partBottom, crossPiece, diagonal, otherDiagonal); mehrfach möglich."),
         tr("Maß=Meter")},
        {jsonOption, tr("Gibt den Bericht als ein JSON-Objekt aus.")},
    };
}

std::optional<QString> ReportMode::CheckOptions(const QCommandLineParser& parser) const
{
    // The checks run in a fixed order, and only the first failure is returned as the sentence.
    if (parser.isSet(tapeClassOption) && !TapeClassNamed(parser.value(tapeClassOption)))
        return tr("--tape-class nimmt I, II oder III, nicht „%1“.")
            .arg(parser.value(tapeClassOption));
    // A tolerance of zero is accepted here, unlike the diagonals and the official area below,
    // which must be above zero.
    if (parser.isSet(toleranceOption)) {
        const std::optional<double> tolerance = OptionalValue(parser, toleranceOption);
        if (!tolerance || *tolerance < 0.0)
            return tr("--tolerance nimmt eine Zahl ab 0 in Metern, nicht „%1“.")
                .arg(parser.value(toleranceOption));
    }
    const QStringList files = parser.positionalArguments();
    // A polygon file is recognised by its name alone, as in Run, so this check matches the path
    // Run will take.
    if (files.size() == 1 &&
        files::IsPolygonFileName(QFile::encodeName(files.front()).toStdString())) {
        // The diagonals and the lengths to repeat are those of a four-sided
        // plot: a polygon set takes any check or repeat as one more length
        // in its file.
        for (const QString& option : {checkDiagonalOption, checkOtherDiagonalOption, repeatOption})
            if (parser.isSet(option))
                return tr("--%1 gilt nur für ein viereckiges Grundstück, nicht für ein Vieleck.")
                    .arg(option);
    }
    for (const QString& option :
         {checkDiagonalOption, checkOtherDiagonalOption, officialAreaOption}) {
        if (!parser.isSet(option))
            continue;
        const std::optional<double> value = OptionalValue(parser, option);
        if (!value || *value <= 0.0)
            return tr("--%1 nimmt eine Zahl über 0, nicht „%2“.").arg(option, parser.value(option));
    }
    // values() is empty when --repeat is absent, so this loop needs no isSet guard.
    for (const QString& repeat : parser.values(repeatOption))
        if (!RepeatNamed(repeat))
            return tr("--repeat nimmt ein Maß und eine Zahl über 0 wie right=22,36, nicht „%1“.")
                .arg(repeat);
    return std::nullopt;
}

int ReportMode::Run(const QCommandLineParser& parser, const QString& file)
{
    accuracy::TapeModel tape;
    if (parser.isSet(tapeClassOption))
        tape.tapeClass = *TapeClassNamed(parser.value(tapeClassOption));
    // Without --tolerance, the default tape's handling value stays.
    tape.handling = OptionalValue(parser, toleranceOption).value_or(tape.handling);
    // From the options, polygon files take only the tape, the official area and the output form;
    // CheckOptions has already refused checks and repeats for them.
    if (files::IsPolygonFileName(QFile::encodeName(file).toStdString()))
        return ReportPolygonFile(file, tape, OptionalValue(parser, officialAreaOption),
                                 parser.isSet(jsonOption), SystemDecimalSeparator());

    const std::optional<files::CalculationSet> set = ReadCalculationFile(file);
    if (!set)
        return 1;
    const accuracy::AccuracyRequest request = RequestFor(*set, parser);
    const accuracy::AccuracyReport report = accuracy::AssessAccuracy(request);
    const char separator = SystemDecimalSeparator();
    if (parser.isSet(jsonOption))
        Print(stdout,
              QString::fromUtf8(
                  QJsonDocument(report::AccuracyReportJson(request, report, separator)).toJson()));
    else
        Print(stdout, report::AccuracyReportText::PlainText(
                          report::AccuracyReportText(separator).Sections(request, report)));
    // A report with a problem is still printed in full before the exit code 1.
    return report.problem ? 1 : 0;
}

} // namespace command_line
