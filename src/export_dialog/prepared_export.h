#pragma once

#include "export_dialog/export_subject.h"
#include "plan/canvas.h"
#include "plan_export/export_settings.h"
#include "plan_export/plot_export.h"
#include "plan_export/polygon_export.h"
#include "plan_export/sheet_details.h"

#include <QString>

#include <variant>

namespace export_dialog {

// One export of either subject as the dialog has prepared it: the file it
// will write, and the sheet for the preview.
class PreparedExport {
public:
    // Throws as PlotExport::Prepare and PolygonExport::Prepare do.
    static PreparedExport Of(const ExportSubject& subject,
                             const plan_export::ExportSettings& settings,
                             const plan_export::SheetDetails& details);

    // As PlotExport::WriteTo.
    void WriteTo(const QString& target) const;
    // The sheet as the file has it, in sheet units; only for PDF and SVG.
    void DrawSheet(plan::Canvas& canvas) const;

    const plan_export::ExportSettings& Settings() const;
    // The N of the scale 1:N; 0 for DXF, which is drawn in metres.
    int ScaleDenominator() const;
    const sheet::SheetTexts& Texts() const;

private:
    explicit PreparedExport(std::variant<plan_export::PlotExport, plan_export::PolygonExport> file);

    std::variant<plan_export::PlotExport, plan_export::PolygonExport> file_;
};

} // namespace export_dialog
