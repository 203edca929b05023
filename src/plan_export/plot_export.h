#pragma once

#include "geometry/measurements.h"
#include "plan/plan_content.h"
#include "plan_export/export_error.h"
#include "plan_export/export_settings.h"
#include "plan_export/sheet_details.h"
#include "sheet/paper.h"
#include "sheet/true_scale_plot.h"
#include "sheet/true_scale_sheet.h"

#include <QString>

namespace plan_export {

// How the exported plan is labelled: the diagonal switch, the heading and
// the decimal separator, with the screen plan's label font in black.
plan::PlanContent PresentationOf(bool showDiagonal, const QString& heading, char decimalSeparator);

// One export of the plan at a true scale, in two steps, so that a window
// can say that the plan does not fit before it asks for a file name.
class PlotExport {
public:
    // Calculates afresh from the seven lengths and, for PDF and SVG, picks
    // the scale. Throws the calculation's FloatError for an impossible set,
    // and ExportError when the plot does not fit the paper at the chosen
    // scale or, for "automatisch", at any scale of the series.
    static PlotExport Prepare(const geometry::Measurements& lengths,
                              const plan::PlanContent& presentation, const ExportSettings& settings,
                              const SheetDetails& details);

    // Writes the file beside the target and puts it in place only once it
    // is complete, so nothing partial is ever left. Throws ExportError
    // ("Konnte Datei nicht anlegen!") when the target cannot be written.
    void WriteTo(const QString& target) const;

    const ExportSettings& Settings() const { return settings_; }
    // The N of the scale 1:N; 0 for DXF, which is drawn in metres.
    int ScaleDenominator() const { return denominator_; }
    // The plot as the sheet draws it, its area line worded.
    const sheet::TrueScalePlot& Plot() const { return plot_; }
    // The sheet's texts in German, for PDF and SVG and their preview.
    const sheet::SheetTexts& Texts() const { return texts_; }

private:
    PlotExport(ExportSettings settings, sheet::TrueScalePlot plot, int denominator,
               sheet::SheetTexts texts);

    QByteArray Contents() const;

    ExportSettings settings_;
    sheet::TrueScalePlot plot_;
    int denominator_ = 0;
    sheet::SheetTexts texts_;
};

} // namespace plan_export
