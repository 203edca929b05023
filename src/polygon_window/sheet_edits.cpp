/*
 * Each edit takes a copy of the sheet and returns the changed copy, so the window can keep both as
 * one undo step's before and after. Renaming a point carries the new name into the length and
 * corner triangle rows. Table rows grow when a cell is typed below them and shrink when cleared,
 * and point counts stay within the set's limits.
 */
#include "polygon_window/sheet_edits.h"

#include <algorithm>
#include <cstddef>

namespace polygon_window {

namespace {

// The lengths and corner triangles follow a point to its new name.
void Rename(PolygonSheet& sheet, const QString& old, const QString& typed)
{
    // Cells are compared trimmed, so a length typed as " A" still follows corner A when it is
    // renamed, and then holds the new name.
    for (LengthRow& length : sheet.lengths) {
        if (length.from.trimmed() == old)
            length.from = typed;
        if (length.to.trimmed() == old)
            length.to = typed;
    }
    for (CornerTriangleRow& triangle : sheet.cornerTriangles)
        if (triangle.corner.trimmed() == old)
            triangle.corner = typed;
}

PolygonSheet WithNameAt(PolygonSheet sheet, QStringList PolygonSheet::*names, int row,
                        const QString& typed)
{
    const QString trimmed = typed.trimmed();
    // The old name is read before it is overwritten. For example, renaming corner A to " B "
    // stores B and turns a length from A to C into B to C.
    Rename(sheet, (sheet.*names)[row], trimmed);
    (sheet.*names)[row] = trimmed;
    return sheet;
}

template <typename Row>
void TakeCell(std::vector<Row>& rows, int row, int column, const QString& typed)
{
    // Typing below the last row adds empty rows up to it, so a cell in row 3 of a one-row table
    // adds rows 1 to 3.
    if (row >= static_cast<int>(rows.size()))
        rows.resize(static_cast<std::size_t>(row) + 1);
    CellOf(rows[static_cast<std::size_t>(row)], column) = typed;
}

template <typename Row>
void ClearCells(std::vector<Row>& rows, const std::vector<TableCell>& cells)
{
    std::vector<bool> touched(rows.size(), false);
    for (const TableCell& cell : cells) {
        if (cell.row < 0 || cell.row >= static_cast<int>(rows.size()))
            continue;
        CellOf(rows[static_cast<std::size_t>(cell.row)], cell.column).clear();
        touched[static_cast<std::size_t>(cell.row)] = true;
    }
    // Only rows that had a cell cleared and are now wholly empty are removed, last first so
    // earlier row numbers stay valid; an empty row that nobody cleared stays.
    for (std::size_t row = rows.size(); row-- > 0;)
        if (touched[row] && rows[row] == Row{})
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
}

} // namespace

PolygonSheet WithCornerNamed(PolygonSheet sheet, int row, const QString& typed)
{
    return WithNameAt(std::move(sheet), &PolygonSheet::corners, row, typed);
}

PolygonSheet WithHelperPointNamed(PolygonSheet sheet, int row, const QString& typed)
{
    return WithNameAt(std::move(sheet), &PolygonSheet::helperPoints, row, typed);
}

PolygonSheet WithLengthCell(PolygonSheet sheet, int row, int column, const QString& typed)
{
    TakeCell(sheet.lengths, row, column, typed);
    return sheet;
}

PolygonSheet WithCornerTriangleCell(PolygonSheet sheet, int row, int column,
                                    const QString& typed)
{
    TakeCell(sheet.cornerTriangles, row, column, typed);
    return sheet;
}

PolygonSheet WithLengthCellsCleared(PolygonSheet sheet, const std::vector<TableCell>& cells)
{
    ClearCells(sheet.lengths, cells);
    return sheet;
}

PolygonSheet WithCornerTriangleCellsCleared(PolygonSheet sheet,
                                            const std::vector<TableCell>& cells)
{
    ClearCells(sheet.cornerTriangles, cells);
    return sheet;
}

PolygonSheet WithCornerAdded(PolygonSheet sheet, int selectedRow)
{
    if (sheet.corners.size() >= static_cast<qsizetype>(polygon::maxCorners))
        return sheet;
    int next = static_cast<int>(sheet.corners.size());
    // The number starts from the corner count and skips names already taken.
    while (sheet.corners.contains(CornerName(next)))
        ++next;
    // The new corner goes below the selected row, or last when none is selected. With four corners
    // and row 1 selected, it becomes row 2.
    const qsizetype row = selectedRow < 0 ? sheet.corners.size() : selectedRow + 1;
    sheet.corners.insert(std::min(row, sheet.corners.size()), CornerName(next));
    return sheet;
}

PolygonSheet WithCornerRemoved(PolygonSheet sheet, int row)
{
    // A set keeps at least its minimum number of corners; at that count, removal does nothing.
    if (row < 0 || sheet.corners.size() <= static_cast<qsizetype>(polygon::minCorners))
        return sheet;
    sheet.corners.removeAt(row);
    // The chosen sides name points by number, which the removal changes.
    sheet.chosenSides.clear();
    return sheet;
}

PolygonSheet WithHelperPointAdded(PolygonSheet sheet)
{
    if (sheet.helperPoints.size() >= static_cast<qsizetype>(polygon::maxHelperPoints))
        return sheet;
    int number = 1;
    // Takes the lowest number that no helper point or corner uses as a P name, so with P1 and P3
    // taken, P2 is added.
    while (sheet.helperPoints.contains(QStringLiteral("P%1").arg(number)) ||
           sheet.corners.contains(QStringLiteral("P%1").arg(number)))
        ++number;
    sheet.helperPoints << QStringLiteral("P%1").arg(number);
    return sheet;
}

PolygonSheet WithHelperPointRemoved(PolygonSheet sheet, int row)
{
    if (row < 0)
        return sheet;
    sheet.helperPoints.removeAt(row);
    sheet.chosenSides.clear();
    return sheet;
}

PolygonSheet WithOfficialArea(PolygonSheet sheet, const QString& typed)
{
    sheet.officialArea = typed;
    return sheet;
}

PolygonSheet WithPlaceAndDate(PolygonSheet sheet, const plan_export::PlaceAndDate& typed)
{
    sheet.place = typed.place;
    sheet.measuredOn = typed.measuredOn;
    return sheet;
}

PolygonSheet WithSideFlipped(PolygonSheet sheet, const polygon::MirrorChoice& choice)
{
    // Any earlier choice for the point is dropped, so the point keeps a single choice, on the side
    // opposite the one in the choice given.
    std::erase_if(sheet.chosenSides,
                  [&](const polygon::ChosenSide& chosen) { return chosen.point == choice.point; });
    sheet.chosenSides.push_back(
        {choice.point, choice.from, choice.to, polygon::Opposite(choice.side)});
    return sheet;
}

} // namespace polygon_window
