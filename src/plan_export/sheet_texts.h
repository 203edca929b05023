#pragma once

#include "sheet/true_scale_sheet.h"

#include <QDate>

namespace plan_export {

// The sheet's own texts in German: the ratio, the note on printing at
// actual size, the date and the captions of the input tab.
sheet::SheetTexts SheetTextsFor(int denominator, const QDate& date);

} // namespace plan_export
