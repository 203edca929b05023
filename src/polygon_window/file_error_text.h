#pragma once

#include "files/polygon_file.h"

#include <QString>

namespace polygon_window {

// Why the polygon file at that path was refused, naming the key and the
// line where they are known.
QString PolygonFileErrorText(const files::PolygonFileError& error, const QString& path);

} // namespace polygon_window
