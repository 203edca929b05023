#pragma once

#include "polygon_window/sheet_edits.h"

#include <QObject>

#include <functional>
#include <vector>

class QTableWidget;

namespace polygon_window {

// Delete or Backspace in the table, outside a cell's editor, empties the
// chosen cells in one edit, as in a spreadsheet; the window takes rows left
// wholly empty out, which is how a length typed by mistake goes again.
class DeleteClearsCells : public QObject {
    Q_OBJECT

public:
    using Clear = std::function<void(const std::vector<TableCell>&)>;

    // Watches the table, as its child.
    DeleteClearsCells(QTableWidget& table, Clear clear);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget& table_;
    Clear clear_;
};

} // namespace polygon_window
