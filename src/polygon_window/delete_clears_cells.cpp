/*
 * Filters key presses on one table. Delete or Backspace hands every selected cell, as a row and
 * column pair, to the clear callback in a single call, and the key goes no further.
 */
#include "polygon_window/delete_clears_cells.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTableWidget>

#include <utility>

namespace polygon_window {

DeleteClearsCells::DeleteClearsCells(QTableWidget& table, Clear clear)
    : QObject(&table), table_(table), clear_(std::move(clear))
{
    table.installEventFilter(this);
}

bool DeleteClearsCells::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            std::vector<TableCell> cells;
            for (const QModelIndex& index : table_.selectionModel()->selectedIndexes())
                cells.push_back({index.row(), index.column()});
            clear_(cells);
            // Returning true keeps the table from handling the same key itself.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace polygon_window
