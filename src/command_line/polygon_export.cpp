/*
 * Exports a polygon file from the command line. It reads the set, solves it with a default tape
 * model and builds the export content with an empty text and the given decimal separator. It adds
 * the file's place and measurement date as sheet details, then prepares the sheet and writes it to
 * the target. Each failure prints its reason and gives 1.
 */
#include "command_line/polygon_export.h"

#include "command_line/message_output.h"
#include "command_line/polygon_file_input.h"
#include "plan_export/export_error.h"
#include "plan_export/measurement_date.h"
#include "plan_export/polygon_export.h"
#include "polygon_adjustment/solve_polygon.h"
#include "polygon_window/export_content.h"
#include "polygon_window/outcome_text.h"

namespace command_line {

int ExportPolygonFile(const QString& file, const plan_export::ExportSettings& settings,
                      const QString& target, char decimalSeparator)
{
    const std::optional<polygon::PolygonSet> set = ReadPolygonSet(file);
    // ReadPolygonSet has already printed why the file could not be loaded.
    if (!set)
        return 1;
    const polygon_adjustment::PolygonOutcome outcome =
        polygon_adjustment::SolvePolygon(*set, accuracy::TapeModel{});
    // Without a solution the shape text says why, and the function returns before anything is
    // written.
    if (!outcome.solution) {
        PrintMessage(polygon_window::ShapeText(*set, outcome));
        return 1;
    }
    polygon_window::ExportContent content =
        polygon_window::ExportContentOf(*set, *outcome.solution, QString(), decimalSeparator);
    // The sheet gives where and when the file says the plot was measured.
    plan_export::SheetDetails details;
    details.placeAndDate = {QString::fromStdString(set->place),
                            plan_export::ShownMeasurementDate(set->measuredOn)};
    try {
        // Polygon and table are moved into the export because content is not used afterwards.
        plan_export::PolygonExport::Prepare(std::move(content.polygon), std::move(content.table),
                                            settings, details)
            .WriteTo(target);
    } catch (const plan_export::ExportError& error) {
        PrintMessage(error.Message());
        return 1;
    }
    return 0;
}

} // namespace command_line
