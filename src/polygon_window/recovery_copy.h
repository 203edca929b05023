#pragma once

#include "polygon/polygon_set.h"

#include <QString>

#include <optional>

namespace polygon_window {

// The main window closes without asking, and the polygon window with it:
// so the set not yet saved is kept on disk after every edit, until it is
// saved or the user lets it go.

// Where the copy is kept, in the user's application data folder.
QString RecoveryPath();

// Keeps the set; why not, in words, where it could not be written. A set
// with problems cannot be written as a polygon file; the last sound one
// stays.
std::optional<QString> KeepRecoveryCopy(const polygon::PolygonSet& set);

// The set kept, where there is one that reads.
std::optional<polygon::PolygonSet> ReadRecoveryCopy();

void RemoveRecoveryCopy();

} // namespace polygon_window
