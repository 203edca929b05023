#pragma once

#include "sheet/paper.h"
#include "sheet/true_scale_plot.h"
#include "sheet/true_scale_sheet.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QPainter;

namespace plan_export {

// One PDF page of the paper without margins, at the sheet's resolution, with
// what draw paints on it.
QByteArray PdfPage(const sheet::Paper& paper, const QString& title,
                   const std::function<void(QPainter&)>& draw);

// The painter as the sheet is drawn with: antialiased, a thin black pen for
// the lines and a white brush behind the texts.
void PrepareSheetPainter(QPainter& painter);

// The sheet as one PDF page of the paper, with its fonts embedded.
QByteArray PdfOfSheet(const sheet::Paper& paper, int denominator, const sheet::TrueScalePlot& plot,
                      const sheet::SheetTexts& texts);

// The sheet as SVG whose width, height and viewBox are in millimetres, so
// that every viewer measures the same lengths.
QByteArray SvgOfSheet(const sheet::Paper& paper, int denominator, const sheet::TrueScalePlot& plot,
                      const sheet::SheetTexts& texts);

} // namespace plan_export
