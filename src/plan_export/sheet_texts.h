#pragma once

#include "plan_export/sheet_details.h"
#include "sheet/true_scale_plot.h"
#include "sheet/true_scale_sheet.h"

#include <QString>

namespace plan_export {

// A row of the table: the caption with its colon, and the value.
sheet::CaptionedValue Row(const QString& caption, const QString& value);
// A measured length or area as the table writes it, with at least two
// decimals and its unit: "19,70 m".
QString Measured(double value, char separator, const char* unit);

// The sheet's texts in German that every plot shares: the title block's
// fields, the ratio, the notes and the day the sheet is made; no table.
sheet::SheetTexts SheetFrameTexts(int denominator, const SheetDetails& details);

// The sheet's own texts in German: the title block's fields, the ratio, the
// notes, the day the sheet is made, and the table of figures: the seven
// lengths as measured, the angle, the diagonal and the area, and where the
// accuracy inputs are set, the area with its uncertainty and 95 % range,
// the tape and each check diagonal with its verdict.
sheet::SheetTexts SheetTextsFor(int denominator, const sheet::TrueScalePlot& plot,
                                const SheetDetails& details);

} // namespace plan_export
