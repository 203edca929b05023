/*
 * Builds the sheet's German texts. SheetFrameTexts fills the title block, the scale, the notes and
 * the day the sheet is made. SheetTextsFor adds the plot's table: each reading's length, the
 * angle, the diagonal and the area. Where accuracy inputs are set, it also adds rows from
 * AssessAccuracy with the plot's own lengths as readings. Every string goes through Tr, and Row
 * adds the caption's colon and converts both parts to std::string.
 */
#include "plan_export/sheet_texts.h"

#include "accuracy/estimate.h"
#include "geometry/reading.h"
#include "report/check_text.h"
#include "report/number_format.h"
#include "text/number_text.h"
#include "wording/reading_name.h"
#include "wording/tape_class_text.h"

#include <QCoreApplication>

#include <vector>

namespace plan_export {
namespace {

QString Tr(const char* german)
{
    // The German text is the lookup key under the context "plan_export::Sheet", so a translation
    // must use the same context and text.
    return QCoreApplication::translate("plan_export::Sheet", german);
}

// An area with its uncertainty and its 95 % range.
void AddAreaRows(std::vector<sheet::CaptionedValue>& table, const QString& caption,
                 const accuracy::Estimate& estimate, const report::NumberFormat& numbers)
{
    // One rounding gives the decimals for the value, the uncertainty and the range, so all three
    // appear at the same precision.
    const accuracy::RoundedEstimate area = accuracy::RoundForDisplay(estimate);
    table.push_back(Row(caption, Tr("%1 ± %2 m²")
                                     .arg(numbers.Fixed(area.value, area.decimals),
                                          numbers.Fixed(area.uncertainty, area.decimals))));
    // The range is the rounded value minus and plus the expanded uncertainty: a value of 250.0
    // with expanded 1.2 gives bounds of 248.8 and 251.2.
    table.push_back(Row(Tr("95-%-Bereich"),
                        Tr("%1 bis %2 m²")
                            .arg(numbers.Fixed(area.value - area.expanded, area.decimals),
                                 numbers.Fixed(area.value + area.expanded, area.decimals))));
}

// The area with its uncertainty, its 95 % range, the tape, and each check
// with its verdict; nothing where the set gives no uncertainty.
void AddAccuracyRows(std::vector<sheet::CaptionedValue>& table,
                     const accuracy::AccuracyRequest& request, char separator)
{
    const accuracy::AccuracyReport report = accuracy::AssessAccuracy(request);
    // A problem, or no figures, leaves the table untouched, so there are never partial accuracy
    // rows.
    if (report.problem || !report.figures)
        return;
    const report::NumberFormat numbers(separator);
    AddAreaRows(table, Tr("Fläche ± u"), report.figures->area, numbers);
    // With more than the seven readings, what all of them give together;
    // not where they do not fit, since a misread length pulls that area
    // and a handed-over sheet must not pass it on.
    if (report.adjusted && report.adjusted->global && report.adjusted->global->Passes())
        AddAreaRows(table, Tr("Fläche aus allen Maßen ± u"), report.adjusted->area, numbers);
    table.push_back(Row(Tr("Bandmaß"), Tr("%1, Ablesen und Anlegen ± %2 m")
                                           .arg(wording::TapeClassName(request.tape.tapeClass),
                                                numbers.General(request.tape.handling))));
    // One row for each check. A check without a comparison still gets a row saying it cannot be
    // predicted.
    for (const accuracy::CheckOutcome& check : report.checks) {
        const QString name = report::CheckText::DiagonalName(check.diagonal);
        if (!check.comparison) {
            table.push_back(Row(name, Tr("nicht vorherzusagen")));
            continue;
        }
        table.push_back(Row(name, Tr("%1 m, %2")
                                      .arg(numbers.General(check.comparison->measured),
                                           report::CheckText::Verdict(check.comparison->verdict))));
    }
}

} // namespace

sheet::CaptionedValue Row(const QString& caption, const QString& value)
{
    // The colon is added here, so callers pass bare captions.
    return {(caption + QLatin1Char(':')).toStdString(), value.toStdString()};
}

QString Measured(double value, char separator, const char* unit)
{
    // The unit is read as UTF-8, so "m²" arrives intact.
    return QString::fromStdString(text::FormatAtLeastTwoDecimals(value, separator)) +
           QLatin1Char(' ') + QString::fromUtf8(unit);
}

sheet::SheetTexts SheetFrameTexts(int denominator, const SheetDetails& details)
{
    sheet::SheetTexts texts;
    texts.fields = {
        {Tr("Ort / Flurstück").toStdString(), details.placeAndDate.place.toStdString()},
        {Tr("Gemessen von").toStdString(), details.measuredBy.toStdString()},
        {Tr("Messdatum").toStdString(), details.placeAndDate.measuredOn.toStdString()},
    };
    // The ratio as the sheet prints it: a denominator of 250 gives "Maßstab 1:250".
    texts.scale = Tr("Maßstab 1:%1").arg(denominator).toStdString();
    texts.northNote = Tr("Nicht genordet – Ausrichtung beliebig").toStdString();
    // A fixed day.month.year pattern, whatever the system locale.
    texts.madeOn = Tr("Plan erstellt am %1")
                       .arg(details.madeOn.toString(QStringLiteral("dd.MM.yyyy")))
                       .toStdString();
    texts.printNote = Tr("In Originalgröße drucken, nicht an die Seite anpassen").toStdString();
    return texts;
}

sheet::SheetTexts SheetTextsFor(int denominator, const sheet::TrueScalePlot& plot,
                                const SheetDetails& details)
{
    const char separator = plot.content.decimalSeparator;
    sheet::SheetTexts texts = SheetFrameTexts(denominator, details);

    // One row for each reading, in the order of allReadings, with the plot's lengths as
    // calculated.
    for (const geometry::Reading reading : geometry::allReadings)
        texts.table.push_back(
            Row(wording::ReadingName(reading),
                Measured(geometry::LengthOf(plot.lengths, reading), separator, "m")));
    // The angle uses the general format, not at least two decimals, followed by a degree sign.
    texts.table.push_back(Row(Tr("Winkel unten links"), QString::fromStdString(text::FormatGeneral(
                                                            plot.content.angleDegrees, separator)) +
                                                            QStringLiteral(" °")));
    // The plot's diagonal is captioned with the name of the top-left to bottom-right check.
    texts.table.push_back(
        Row(report::CheckText::DiagonalName(accuracy::CheckDiagonal::TopLeftToBottomRight),
            Measured(plot.content.diagonal, separator, "m")));
    texts.table.push_back(Row(Tr("Fläche"), Measured(plot.area, separator, "m²")));
    if (details.accuracy) {
        // A copy, so the plot's lengths replace whatever readings the request held and the
        // caller's details stay as they were.
        accuracy::AccuracyRequest request = *details.accuracy;
        request.readings = plot.lengths;
        AddAccuracyRows(texts.table, request, separator);
    }
    return texts;
}

} // namespace plan_export
