#pragma once

#include "plan/canvas.h"
#include "sheet/paper.h"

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

// What draws a sheet on a canvas in sheet units.
using SheetDrawing = std::function<void(plan::Canvas&)>;

// A sheet as one PDF page of the paper, with its fonts embedded, and as SVG
// whose width, height and viewBox are in millimetres, so that every viewer
// measures the same lengths.
QByteArray PdfOfSheet(const sheet::Paper& paper, const QString& title, const SheetDrawing& draw);
QByteArray SvgOfSheet(const sheet::Paper& paper, const QString& title, const SheetDrawing& draw);

} // namespace plan_export
