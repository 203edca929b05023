#pragma once

#include "accuracy/tape_model.h"

#include <QString>

#include <optional>

namespace command_line {

// --report for a polygon file: the set solved with the tape's
// uncertainties, as text in the user's number format or as JSON with the
// keys of the four-sided report where they mean the same ("area",
// "officialArea") and the corners' adjusted places in a local system (A at
// the origin, B on the positive x axis). An official area given replaces
// the file's. 0 when the set is solved, 1 when the file cannot be read or
// the set gives no solution (the reason is printed).
int ReportPolygonFile(const QString& file, const accuracy::TapeModel& tape,
                      std::optional<double> officialArea, bool json, char decimalSeparator);

} // namespace command_line
