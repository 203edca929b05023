#pragma once

#include "plan_export/place_and_date.h"
#include "polygon/polygon_set.h"
#include "polygon_adjustment/polygon_solution.h"

class QString;
class QWidget;

namespace export_dialog {
class ExportCommand;
}

namespace polygon_window {

// "Exportieren..." for a solved set: the main window's dialog and command
// with the set's own sheet. Place and date of measurement come in as the
// set keeps them and go back as the dialog left them; the file the set was
// last opened from or saved to (empty for none) gives the name proposed.
void ExportSolvedSet(QWidget& window, export_dialog::ExportCommand& command,
                     const polygon::PolygonSet& set,
                     const polygon_adjustment::PolygonSolution& solution, char decimalSeparator,
                     plan_export::PlaceAndDate& placeAndDate, const QString& setFile);

} // namespace polygon_window
