/*
 * Fills the window's tables from the sheet, writing a cell only where its text has changed, so
 * that an editor open on an unchanged cell keeps its item. The length and corner-triangle tables
 * get one more row than they have entries, filled from a default-constructed row, where the user
 * types the next entry; the name table gets exactly one row per name.
 */
#include "polygon_window/sheet_tables.h"

#include <QItemSelectionModel>
#include <QTableWidget>

namespace polygon_window {

namespace {

// A missing item is created. An existing item is rewritten only when its text differs, because
// replacing or rewriting it would disturb an editor open on the cell.
void ShowInCell(QTableWidget& table, int row, int column, const QString& text)
{
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr)
        table.setItem(row, column, new QTableWidgetItem(text));
    else if (item->text() != text)
        item->setText(text);
}

template <typename Row>
void ShowRows(QTableWidget& table, const std::vector<Row>& rows, int columns)
{
    // One more row than entries: three lengths give four rows, the last showing Row{} as the empty
    // row for typing.
    table.setRowCount(static_cast<int>(rows.size()) + 1);
    for (int row = 0; row < table.rowCount(); ++row) {
        Row shown =
            row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : Row{};
        for (int column = 0; column < columns; ++column)
            ShowInCell(table, row, column, CellOf(shown, column));
    }
}

} // namespace

void ShowNames(QTableWidget& table, const QStringList& names)
{
    // Names get no trailing empty row. setRowCount drops surplus rows and their items when the
    // list has shrunk.
    table.setRowCount(static_cast<int>(names.size()));
    for (int row = 0; row < table.rowCount(); ++row)
        ShowInCell(table, row, 0, names[row]);
}

void ShowLengths(QTableWidget& table, const std::vector<LengthRow>& rows)
{
    ShowRows(table, rows, lengthColumns);
}

void ShowCornerTriangles(QTableWidget& table, const std::vector<CornerTriangleRow>& rows)
{
    ShowRows(table, rows, cornerTriangleColumns);
}

int SelectedRow(const QTableWidget& table)
{
    // currentRow can name a row even when nothing is selected, so the selection model decides
    // whether there is a choice.
    return table.selectionModel()->hasSelection() ? table.currentRow() : -1;
}

} // namespace polygon_window
