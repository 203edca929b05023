#pragma once

#include <QString>

namespace wording {

// A message as the error box shows it, and the command line after it: a full
// stop is appended unless the last character already is one or has a lower
// code (a space, "!" or ",").
QString MessageWithFullStop(const QString& message);

} // namespace wording
