#pragma once

#include "cad/cad_drawing.h"
#include "sheet/true_scale_plot.h"

namespace cad {

// The layers of the plot drawing.
inline constexpr const char* boundaryLayer = "GRUNDSTUECK";
inline constexpr const char* diagonalLayer = "DIAGONALE";
inline constexpr const char* auxiliaryLayer = "HILFSMASSE";
inline constexpr const char* labelLayer = "BESCHRIFTUNG";

// Adds the layers above, each in its colour.
void AddPlotLayers(CadDrawing& drawing);

// The height of every label, in metres.
constexpr double labelHeight = 0.5;

// Draws the plot in metres with the bottom-left corner at (0, 0) and Y up:
// the boundary as one closed polyline (so a CAD program measures the area
// the calculation gives), the diagonal when the content shows it, the
// tape's triangle at the bottom-left corner,
// and the labels of the sides, the diagonal and the angle.
void DrawPlot(CadDrawing& drawing, const sheet::TrueScalePlot& plot);

} // namespace cad
