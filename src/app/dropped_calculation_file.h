#pragma once

#include <QString>

#include <optional>

class QMimeData;

namespace app {

// The calculation file that a drop brings: exactly one local file whose name
// ends in ".ber" or is a polygon file's (in any letter case, as the
// desktop's file types match them). Nothing for text, other files, several
// files or a remote address.
std::optional<QString> DroppedCalculationFile(const QMimeData& data);

} // namespace app
