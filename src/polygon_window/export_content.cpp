/*
 * Builds what an export of a solved set shows: a true-scale polygon from the adjusted positions
 * and a captioned table. ExportContentOf fills in the named points, then the set's lengths (with
 * only sides labelled), then the corner triangle lines. It takes the heading and label font from
 * the plan presentation and leaves the table rows to TableOf, which caps them at the sheet's table
 * size.
 */
#include "polygon_window/export_content.h"

#include "accuracy/estimate.h"
#include "plan_export/plot_export.h"
#include "plan_export/sheet_texts.h"
#include "polygon_window/corner_triangle_lines.h"
#include "polygon_window/outcome_text.h"
#include "text/number_text.h"
#include "text/round_to_decimals.h"
#include "wording/area_line.h"

#include <QCoreApplication>

namespace polygon_window {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("polygon_window::ExportContent", text);
}

QString Rounded(double value, char separator)
{
    return QString::fromStdString(text::FormatField(value, separator));
}

plan::PlotPlace PlaceOf(const polygon::Point& point)
{
    return {point.x, point.y};
}

std::vector<sheet::CaptionedValue> TableOf(const polygon::PolygonSet& set,
                                           const polygon_adjustment::PolygonSolution& solution,
                                           char separator)
{
    std::vector<sheet::CaptionedValue> table;
    const double area = solution.area.value;
    // With redundancy the table gets two area rows, area ± u and the range area ±
    // coverageFactor·u; without it, a single plain area row.
    if (solution.redundancy > 0) {
        const double u = solution.area.standardUncertainty;
        const double halfRange = accuracy::coverageFactor * u;
        table.push_back(plan_export::Row(
            Tr("Fläche ± u"),
            Tr("%1 ± %2 m²").arg(Rounded(area, separator), Rounded(u, separator))));
        table.push_back(
            plan_export::Row(Tr("95-%-Bereich"), Tr("%1 bis %2 m²")
                                                     .arg(Rounded(area - halfRange, separator),
                                                          Rounded(area + halfRange, separator))));
    } else {
        table.push_back(
            plan_export::Row(Tr("Fläche"), Rounded(area, separator) + QStringLiteral(" m²")));
    }
    std::vector<sheet::CaptionedValue> readings;
    for (const polygon_adjustment::AdjustedMeasurement& measurement : solution.measurements)
        readings.push_back(
            plan_export::Row(MeasurementName(set, measurement.source),
                             plan_export::Measured(measurement.figures.observed, separator, "m")));
    // These are the rows left for readings once the area rows are in; for example, a 12-row sheet
    // with 2 area rows leaves 10.
    const std::size_t room = sheet::sheetTableRows - table.size();
    if (readings.size() <= room) {
        table.insert(table.end(), readings.begin(), readings.end());
        return table;
    }
    // The last row says how many readings the sheet has no room for.
    table.insert(table.end(), readings.begin(),
                 readings.begin() + static_cast<std::ptrdiff_t>(room - 1));
    // With room 10 and 14 readings, the first 9 readings are shown and this row counts the other
    // 5.
    table.push_back(
        plan_export::Row(Tr("Weitere Maße"), QString::number(readings.size() - (room - 1))));
    return table;
}

} // namespace

ExportContent ExportContentOf(const polygon::PolygonSet& set,
                              const polygon_adjustment::PolygonSolution& solution,
                              const QString& heading, char decimalSeparator)
{
    ExportContent content;
    sheet::TrueScalePolygon& polygon = content.polygon;
    // Points are taken in set order, so the positions must hold at least every point of the set,
    // indexed by PointId.
    for (polygon::PointId point = 0; point < set.PointCount(); ++point)
        polygon.points.push_back({PlaceOf(solution.positions[point]), set.Name(point)});
    polygon.cornerCount = set.corners.size();
    for (const polygon::Length& length : set.lengths) {
        // Only sides carry a label, the measured metres with at least two decimals; other lengths
        // are drawn without text.
        const bool side = set.IsSide(length);
        polygon.lengths.push_back(
            {PlaceOf(solution.positions[length.from]), PlaceOf(solution.positions[length.to]), side,
             false,
             side ? text::FormatAtLeastTwoDecimals(length.metres, decimalSeparator) + " m"
                  : std::string()});
    }
    // Corner triangle lines go after the set's own lengths; they are empty when the positions hold
    // no marks.
    const std::vector<plan::PlanLength> triangles = CornerTriangleLines(set, solution.positions);
    polygon.lengths.insert(polygon.lengths.end(), triangles.begin(), triangles.end());
    const plan::PlanContent presentation =
        plan_export::PresentationOf(false, heading, decimalSeparator);
    polygon.heading = presentation.heading;
    polygon.labelFont = presentation.labelFont;
    // The area is rounded to two decimals before it is put into words.
    polygon.areaLine =
        wording::AreaLine(text::RoundToDecimals(solution.area.value, 2), decimalSeparator);
    content.table = TableOf(set, solution, decimalSeparator);
    return content;
}

} // namespace polygon_window
