#pragma once

#include <QString>

namespace wording {

// Why a calculation file's repeated partial lengths and cross pieces are
// missing from its polygon set: a polygon keeps one reading of each piece
// of a corner triangle.
QString LeftOutRepeatsNote();

} // namespace wording
