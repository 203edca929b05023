#pragma once

#include "polygon_window/polygon_sheet.h"

#include <QString>

#include <optional>

namespace polygon_window {

// The main window closes without asking, and the polygon window with it:
// so the sheet as typed is kept on disk after every edit, until the set is
// saved or the user lets the copy go.

// Where the copy is kept: the user's state folder ($XDG_STATE_HOME, by
// default ~/.local/state), in a folder named after the program.
QString RecoveryPath();

// Keeps the sheet, written beside the copy before and then put in its
// place; why not, in words, where it could not be written.
std::optional<QString> KeepRecoveryCopy(const PolygonSheet& sheet);

// What the copy from last time holds: a sheet, or nothing; or a copy that
// does not read (damaged), which is left alone.
struct RecoveredSheet {
    std::optional<PolygonSheet> sheet;
    bool damaged = false;
};
RecoveredSheet ReadRecoveryCopy();

void RemoveRecoveryCopy();

} // namespace polygon_window
