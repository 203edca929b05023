#pragma once

#include "polygon_window/polygon_sheet.h"

#include <QStringList>

#include <vector>

class QTableWidget;

namespace polygon_window {

// The sheet as the window's tables show it. A cell whose text is already
// shown keeps its item: an editor open on the cell belongs to it.

// A name per row.
void ShowNames(QTableWidget& table, const QStringList& names);
// A row per length or corner triangle, and one empty row at the end where
// the next one is typed.
void ShowLengths(QTableWidget& table, const std::vector<LengthRow>& rows);
void ShowCornerTriangles(QTableWidget& table, const std::vector<CornerTriangleRow>& rows);

// The row the user chose, or -1.
int SelectedRow(const QTableWidget& table);

} // namespace polygon_window
