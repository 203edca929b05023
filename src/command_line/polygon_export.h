#pragma once

#include "plan_export/export_settings.h"

#include <QString>

namespace command_line {

// --export for a polygon file: the set solved with the tape model's
// uncertainties and drawn on the sheet of a four-sided export. 0 when the
// file is written; 1 when the file cannot be read, the set gives no
// solution or the export cannot be done (the reason is printed, nothing is
// written).
int ExportPolygonFile(const QString& file, const plan_export::ExportSettings& settings,
                      const QString& target, char decimalSeparator);

} // namespace command_line
