#pragma once

#include "geometry/plan_corners.h"
#include "sheet/paper.h"

#include <span>
#include <vector>

namespace sheet {

// A box on the sheet in sheet units, Y growing downwards.
struct SheetBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const SheetBox&, const SheetBox&) = default;
};

// The sheet's parts, in sheet units: a margin all round that printers can
// reach, the plot in the room at the top, and below it the title block and
// the table of figures, room for sixteen rows.
constexpr int sheetMargin = 15 * sheetUnitsPerMillimetre;
constexpr int sheetFooterHeight = 64 * sheetUnitsPerMillimetre;
// A line of the title block and a row of the table.
constexpr int sheetLineHeight = 4 * sheetUnitsPerMillimetre;
constexpr int sheetTableRows = sheetFooterHeight / sheetLineHeight;
// Kept free inside the plot's room on every side for the labels that stand
// beside the outline.
constexpr int labelAllowance = 10 * sheetUnitsPerMillimetre;

// Where the plot and its labels go.
SheetBox PlotRoomOf(SheetExtent sheet);
// Where the title block and the table go.
SheetBox FooterOf(SheetExtent sheet);

// The plot's extent in metres: its corners' least X and Y and how far they
// reach beyond them; endless when a corner is no finite number, so that such
// a plot fits no paper.
struct PlotBounds {
    double minX = 0.0;
    double minY = 0.0;
    double spanX = 0.0;
    double spanY = 0.0;
};

PlotBounds BoundsOf(const geometry::TPlanCorners& corners);
PlotBounds BoundsOf(std::span<const geometry::TPlanPoint> points);

// The corners in sheet units at 1:N, the plot centred in its room.
geometry::TPlanCorners PlacedOnSheet(const geometry::TPlanCorners& corners, SheetBox room,
                                     int denominator);
std::vector<geometry::TPlanPoint> PlacedOnSheet(std::span<const geometry::TPlanPoint> points,
                                                SheetBox room, int denominator);

// Sheet units per metre of the plot at 1:N: 1000/N millimetres.
double SheetUnitsPerMetre(int denominator);

} // namespace sheet
