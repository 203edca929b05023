#pragma once

#include "geometry/reading.h"

#include <QString>

namespace wording {

// A reading as the input tab names it, without the colon ("Querstück").
QString ReadingName(geometry::Reading reading);

} // namespace wording
