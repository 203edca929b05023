#pragma once

#include "cad/cad_drawing.h"

#include <string>

namespace cad {

// How far a side's label stands inside the plot from the side, in metres.
inline constexpr double labelInset = 0.75;

// A label on the label layer, centred on the middle of a line, along it and
// readable from below or from the right, moved towards the inside point.
void LabelAlong(CadDrawing& drawing, CadPoint from, CadPoint to, CadPoint inside,
                const std::string& text);

} // namespace cad
