#pragma once

#include "polygon_window/polygon_sheet.h"

#include <QUndoCommand>

#include <functional>

namespace polygon_window {

// One edit of the sheet, undone by showing the sheet as it was before.
class SheetChange : public QUndoCommand {
public:
    // show puts a sheet into the window.
    SheetChange(PolygonSheet before, PolygonSheet after,
                std::function<void(const PolygonSheet&)> show);

    void undo() override;
    void redo() override;

private:
    PolygonSheet before_;
    PolygonSheet after_;
    std::function<void(const PolygonSheet&)> show_;
};

} // namespace polygon_window
