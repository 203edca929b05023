#pragma once

#include "polygon/polygon_set.h"
#include "polygon_adjustment/polygon_solution.h"

class QWidget;

namespace export_dialog {
class ExportCommand;
}

namespace polygon_window {

// "Exportieren..." for a solved set: the main window's dialog and command
// with the set's own sheet. The polygon file keeps no place or date of
// measurement, so the dialog starts without them.
void ExportSolvedSet(QWidget& window, export_dialog::ExportCommand& command,
                     const polygon::PolygonSet& set,
                     const polygon_adjustment::PolygonSolution& solution, char decimalSeparator);

} // namespace polygon_window
