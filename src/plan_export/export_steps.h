#pragma once

#include "plan_export/export_settings.h"
#include "sheet/sheet_layout.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace plan_export {

// The steps every export of a plan shares, whatever its plot.

// The scale for PDF and SVG: the chosen one where the plot fits at it, for
// "automatisch" the largest drawing of the series that fits. Throws
// ExportError where it does not fit.
int ChosenScale(const sheet::PlotBounds& bounds, const ExportSettings& settings);

// Writes the contents beside the target and puts them in place only once
// they are complete, so nothing partial is ever left. Throws ExportError
// ("Konnte Datei nicht anlegen!") when the target cannot be written.
void WriteExportFile(const QString& target, const std::function<QByteArray()>& contents);

} // namespace plan_export
