#pragma once

#include <QString>
#include <QStringList>

namespace wording {

// Names joined as a sentence lists them: "A", "A und B", "A, B und C".
QString ListInWords(const QStringList& names);

} // namespace wording
