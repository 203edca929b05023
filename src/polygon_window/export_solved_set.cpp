/*
 * Builds the export content of a solved set with an empty heading. It then moves the polygon and
 * table into a polygon subject for the export command, passing the window as parent, the place and
 * date to be updated, and the set's file.
 */
#include "polygon_window/export_solved_set.h"

#include "export_dialog/export_command.h"
#include "export_dialog/export_subject.h"
#include "polygon_window/export_content.h"

#include <QString>

#include <utility>

namespace polygon_window {

void ExportSolvedSet(QWidget& window, export_dialog::ExportCommand& command,
                     const polygon::PolygonSet& set,
                     const polygon_adjustment::PolygonSolution& solution, char decimalSeparator,
                     plan_export::PlaceAndDate& placeAndDate, const QString& setFile)
{
    ExportContent content = ExportContentOf(set, solution, QString(), decimalSeparator);
    command.Execute(
        &window,
        export_dialog::PolygonSubject{std::move(content.polygon), std::move(content.table)},
        placeAndDate, setFile);
}

} // namespace polygon_window
