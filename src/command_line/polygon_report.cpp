/*
 * Produces the command-line report for a polygon file. ReportPolygonFile reads the set, lets a
 * given official area replace the file's and solves it with the given tape. It then prints either
 * a JSON object built by SolutionJson or tab-separated text lines built from the window's
 * sentences and residual rows. The shape text appears in both forms: as a note beside a solution,
 * or as the problem when there is none. The exit code depends only on whether a solution exists.
 */
#include "command_line/polygon_report.h"

#include "accuracy/estimate.h"
#include "accuracy/official_area.h"
#include "command_line/message_output.h"
#include "command_line/polygon_file_input.h"
#include "polygon_adjustment/solve_polygon.h"
#include "polygon_window/outcome_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace command_line {

namespace {

// Builds the solution's JSON: the area with its standard uncertainty and range, the redundancy and
// each corner's adjusted position by name. The global test, the official-area comparison and the
// suspect group are added only when present.
QJsonObject SolutionJson(const polygon::PolygonSet& set,
                         const polygon_adjustment::PolygonSolution& solution)
{
    // low and high lie coverageFactor times u on either side of the value: with a value of 500 m²,
    // u of 1.5 and a factor of 2 they would be 497 and 503.
    const double u = solution.area.standardUncertainty;
    QJsonObject json{
        {QStringLiteral("area"),
         QJsonObject{{QStringLiteral("value"), solution.area.value},
                     {QStringLiteral("uncertainty"), u},
                     {QStringLiteral("low"), solution.area.value - accuracy::coverageFactor * u},
                     {QStringLiteral("high"), solution.area.value + accuracy::coverageFactor * u}}},
        {QStringLiteral("redundancy"), solution.redundancy}};
    QJsonArray corners;
    // Corners and positions are paired by index, so positions must have at least as many entries
    // as set.corners.
    for (std::size_t corner = 0; corner < set.corners.size(); ++corner)
        corners.append(
            QJsonObject{{QStringLiteral("name"), QString::fromStdString(set.corners[corner])},
                        {QStringLiteral("x"), solution.positions[corner].x},
                        {QStringLiteral("y"), solution.positions[corner].y}});
    json[QStringLiteral("corners")] = corners;
    if (solution.global)
        json[QStringLiteral("globalTest")] =
            QJsonObject{{QStringLiteral("varianceFactor"), solution.global->VarianceFactor()},
                        {QStringLiteral("passes"), solution.global->Passes()}};
    if (set.officialArea) {
        const accuracy::OfficialAreaComparison official = accuracy::CompareOfficialArea(
            polygon_window::AreaEstimate(solution), *set.officialArea);
        json[QStringLiteral("officialArea")] =
            QJsonObject{{QStringLiteral("official"), official.official},
                        {QStringLiteral("difference"), official.difference},
                        {QStringLiteral("withinRange"), official.withinRange}};
    }
    if (solution.suspect) {
        QJsonArray group;
        // Suspect members are indices into solution.measurements; each is reported by the name of
        // the measurement it came from.
        for (const std::size_t member : solution.suspect->group)
            group.append(
                polygon_window::MeasurementName(set, solution.measurements[member].source));
        json[QStringLiteral("suspects")] = group;
    }
    return json;
}

} // namespace

int ReportPolygonFile(const QString& file, const accuracy::TapeModel& tape,
                      std::optional<double> officialArea, bool json, char decimalSeparator)
{
    std::optional<polygon::PolygonSet> read = ReadPolygonSet(file);
    if (!read)
        return 1;
    if (officialArea)
        read->officialArea = officialArea;
    const polygon::PolygonSet& set = *read;
    const polygon_adjustment::PolygonOutcome outcome = polygon_adjustment::SolvePolygon(set, tape);
    const QString shape = polygon_window::ShapeText(set, outcome);
    if (json) {
        // Without a solution the object starts empty and can hold only the problem text.
        QJsonObject report =
            outcome.solution ? SolutionJson(set, *outcome.solution) : QJsonObject{};
        if (!shape.isEmpty())
            report[outcome.solution ? QStringLiteral("note") : QStringLiteral("problem")] = shape;
        Print(stdout, QString::fromUtf8(QJsonDocument(report).toJson()));
    } else {
        QStringList lines;
        if (!shape.isEmpty())
            lines << shape;
        if (outcome.solution) {
            const polygon_window::SolutionSentences sentences =
                polygon_window::SolutionSentencesOf(set, *outcome.solution, decimalSeparator);
            for (const QString& sentence :
                 {sentences.area, sentences.range, sentences.closure, sentences.suspect})
                if (!sentence.isEmpty())
                    lines << sentence;
            // Unlike the four sentences above, the official-area sentence is added even when
            // empty, which then leaves a blank line.
            lines << sentences.officialArea;
            // A blank line separates the sentences from the tab-separated residual table.
            lines << QString() << polygon_window::ResidualsHeader().join(QLatin1Char('\t'));
            for (const QStringList& row :
                 polygon_window::ResidualsRows(set, *outcome.solution, decimalSeparator))
                lines << row.join(QLatin1Char('\t'));
        }
        Print(stdout, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
    return outcome.solution ? 0 : 1;
}

} // namespace command_line
