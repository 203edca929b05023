/*
 * Keeps the sheets from before and after one edit, and shows one or the other through the given
 * callback as the undo stack undoes or redoes it.
 */
#include "polygon_window/sheet_change.h"

#include <utility>

namespace polygon_window {

SheetChange::SheetChange(PolygonSheet before, PolygonSheet after,
                         std::function<void(const PolygonSheet&)> show)
    : before_(std::move(before)), after_(std::move(after)), show_(std::move(show))
{
}

void SheetChange::undo()
{
    show_(before_);
}

void SheetChange::redo()
{
    show_(after_);
}

} // namespace polygon_window
