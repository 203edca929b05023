/*
 * Filters key presses on one table so that Return or Enter moves the current cell to the first
 * empty cell. The search runs row by row from the current row down, left to right within a row.
 */
#include "polygon_window/next_empty_cell_on_enter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace polygon_window {

NextEmptyCellOnEnter::NextEmptyCellOnEnter(QTableWidget& table) : QObject(&table), table_(table)
{
    table.installEventFilter(this);
}

bool NextEmptyCellOnEnter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Queued for the event loop, so the search runs only after this key press has been
            // handled.
            QTimer::singleShot(0, this, [this] { FocusNextEmptyCell(); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void NextEmptyCellOnEnter::FocusNextEmptyCell()
{
    // With no current row, currentRow() is -1 and the scan starts at row 0; when no cell is empty,
    // the current cell stays where it was.
    for (int row = std::max(0, table_.currentRow()); row < table_.rowCount(); ++row)
        for (int column = 0; column < table_.columnCount(); ++column)
            if (table_.item(row, column)->text().trimmed().isEmpty()) {
                table_.setCurrentCell(row, column);
                return;
            }
}

} // namespace polygon_window
