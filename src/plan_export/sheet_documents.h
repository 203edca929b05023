#pragma once

#include "plan/paper.h"
#include "plan/true_scale_plot.h"
#include "plan/true_scale_sheet.h"

#include <QByteArray>
#include <QString>

namespace plan_export {

// The sheet as one PDF page of the paper, with its fonts embedded.
QByteArray PdfOfSheet(const plan::Paper& paper, int denominator, const plan::TrueScalePlot& plot,
                      const plan::SheetTexts& texts);

// The sheet as SVG whose width, height and viewBox are in millimetres, so
// that every viewer measures the same lengths.
QByteArray SvgOfSheet(const plan::Paper& paper, int denominator, const plan::TrueScalePlot& plot,
                      const plan::SheetTexts& texts);

} // namespace plan_export
