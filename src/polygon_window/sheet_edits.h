#pragma once

#include "plan_export/place_and_date.h"
#include "polygon/start_values.h"
#include "polygon_window/polygon_sheet.h"

#include <QString>

#include <vector>

namespace polygon_window {

// The edits the window's tables and buttons make, each giving the sheet
// after it. An edit that cannot be made (a corner too many, no row chosen)
// gives the sheet unchanged, which the window takes as no edit.

// The point named as typed; the lengths and corner triangles follow it to
// its new name.
PolygonSheet WithCornerNamed(PolygonSheet sheet, int row, const QString& typed);
PolygonSheet WithHelperPointNamed(PolygonSheet sheet, int row, const QString& typed);

// The cell as typed, the row added where the empty one at the end of the
// table was typed into.
PolygonSheet WithLengthCell(PolygonSheet sheet, int row, int column, const QString& typed);
PolygonSheet WithCornerTriangleCell(PolygonSheet sheet, int row, int column,
                                    const QString& typed);

// A cell of one of the window's tables.
struct TableCell {
    int row = 0;
    int column = 0;
};

// The cells emptied, and every row they leave wholly empty taken out, so
// that clearing a whole row removes it; cells of the empty row at the end
// of the table are no edit.
PolygonSheet WithLengthCellsCleared(PolygonSheet sheet, const std::vector<TableCell>& cells);
PolygonSheet WithCornerTriangleCellsCleared(PolygonSheet sheet,
                                            const std::vector<TableCell>& cells);

// A corner with the next free name after the corner at `selectedRow` (at
// the end for -1), up to the most corners a set may have.
PolygonSheet WithCornerAdded(PolygonSheet sheet, int selectedRow);
// Without the corner at `row` (none for -1), down to the fewest a set may
// have.
PolygonSheet WithCornerRemoved(PolygonSheet sheet, int row);
PolygonSheet WithHelperPointAdded(PolygonSheet sheet);
PolygonSheet WithHelperPointRemoved(PolygonSheet sheet, int row);

PolygonSheet WithOfficialArea(PolygonSheet sheet, const QString& typed);
PolygonSheet WithPlaceAndDate(PolygonSheet sheet, const plan_export::PlaceAndDate& typed);

// The point of the choice on the other side of its line.
PolygonSheet WithSideFlipped(PolygonSheet sheet, const polygon::MirrorChoice& choice);

} // namespace polygon_window
