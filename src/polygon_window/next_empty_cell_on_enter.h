#pragma once

#include <QObject>

class QTableWidget;

namespace polygon_window {

// Keyboard first: Enter in the table, also the one that ends typing in a
// cell, goes on to the next empty cell from the current row down, once the
// edit is in (which may have added the row).
class NextEmptyCellOnEnter : public QObject {
    Q_OBJECT

public:
    // Watches the table, as its child.
    explicit NextEmptyCellOnEnter(QTableWidget& table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusNextEmptyCell();

    QTableWidget& table_;
};

} // namespace polygon_window
