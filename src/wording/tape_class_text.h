#pragma once

#include "accuracy/tape_model.h"

#include <QString>

namespace wording {

// "Klasse I" … "Klasse III", "unbekannt".
QString TapeClassName(accuracy::TapeClass tapeClass);

// What the class permits, from the tape model's own limits, in millimetres:
// "± (0,1 mm + 0,1 mm je Meter)".
QString TapeClassLimits(accuracy::TapeClass tapeClass, char decimalSeparator);

} // namespace wording
