#pragma once

#include "files/calculation_set.h"

#include <QString>

#include <optional>

namespace command_line {

// A calculation file as "Öffnen..." loads it into the window: every field
// read, and the lengths as the inputs then hold them (two decimals), so that
// a mode without a window works on the very set the window would. Only
// reading, it takes a file the user may read but not write, which the
// window's Open refuses. Nothing, after the window's message on standard
// error, when the file cannot be read or ends too early; nothing, after a
// sentence naming them, when a reading is infinite or not a number.
std::optional<files::CalculationSet> ReadCalculationFile(const QString& name);

} // namespace command_line
