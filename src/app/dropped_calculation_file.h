#pragma once

#include <QString>

#include <optional>

class QMimeData;

namespace app {

// The calculation file that a drop brings: exactly one local file whose name
// ends in ".ber" (in any letter case, as the desktop's file type matches it).
// Nothing for text, other files, several files or a remote address.
std::optional<QString> DroppedCalculationFile(const QMimeData& data);

} // namespace app
