#pragma once

#include "polygon_window/polygon_sheet.h"

#include <QByteArray>

#include <cstddef>
#include <optional>

namespace polygon_window {

// The sheet as typed, as the recovery copy keeps it: JSON with every
// cell's text as it stands in the tables (a number half typed, a point
// not yet named), so that it comes back exactly.
QByteArray RecoveryText(const PolygonSheet& sheet);

// Far above a sheet at every limit of a polygon set.
inline constexpr std::size_t maxRecoveryTextBytes = 4 * 1024 * 1024;

// The sheet the text holds; nothing where the text is not one this program
// wrote (damaged, cut off, of another version, out of proportion).
std::optional<PolygonSheet> ReadRecoveryText(const QByteArray& text);

} // namespace polygon_window
