#pragma once

#include <QString>

namespace polygon_window {

// Whether the name ends as a polygon file's does, in any letter case.
bool IsPolygonFileName(const QString& name);

// The polygon file's extension without its dot, as the file dialogs take it.
QString PolygonSuffix();

} // namespace polygon_window
