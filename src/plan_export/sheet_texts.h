#pragma once

#include "plan_export/sheet_details.h"
#include "sheet/true_scale_plot.h"
#include "sheet/true_scale_sheet.h"

namespace plan_export {

// The sheet's own texts in German: the title block's fields, the ratio, the
// notes, the day the sheet is made, and the table of figures: the seven
// lengths as measured, the angle, the diagonal and the area, and where the
// accuracy inputs are set, the area with its uncertainty and 95 % range,
// the tape and each check diagonal with its verdict.
sheet::SheetTexts SheetTextsFor(int denominator, const sheet::TrueScalePlot& plot,
                                const SheetDetails& details);

} // namespace plan_export
