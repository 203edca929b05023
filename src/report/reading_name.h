#pragma once

#include "geometry/reading.h"

#include <QString>
#include <QStringList>

namespace report {

// A reading as the input tab names it, without the colon ("Querstück").
QString ReadingName(geometry::Reading reading);

// Names joined as a sentence lists them: "A", "A und B", "A, B und C".
QString ListInWords(const QStringList& names);

} // namespace report
