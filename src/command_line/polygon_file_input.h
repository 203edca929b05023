#pragma once

#include "polygon/polygon_set.h"

#include <QString>

#include <optional>

namespace command_line {

// Loads a polygon file for a mode as the window "Vieleck vermessen" opens
// it; where it cannot, prints why and gives nothing.
std::optional<polygon::PolygonSet> ReadPolygonSet(const QString& file);

} // namespace command_line
