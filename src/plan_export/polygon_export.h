#pragma once

#include "plan_export/export_settings.h"
#include "plan_export/sheet_details.h"
#include "sheet/true_scale_polygon.h"
#include "sheet/true_scale_sheet.h"

#include <QString>

#include <vector>

namespace plan_export {

// One export of a plot of any number of corners at a true scale, in the
// two steps of PlotExport: the same sheet, writers and scales.
class PolygonExport {
public:
    // Picks the scale for PDF and SVG; throws ExportError when the plot does
    // not fit the paper at the chosen scale or, for "automatisch", at any
    // scale of the series. The table holds the figures the caller has
    // worded.
    static PolygonExport Prepare(sheet::TrueScalePolygon polygon,
                                 std::vector<sheet::CaptionedValue> table,
                                 const ExportSettings& settings, const SheetDetails& details);

    // As PlotExport::WriteTo.
    void WriteTo(const QString& target) const;

    const ExportSettings& Settings() const { return settings_; }
    // The N of the scale 1:N; 0 for DXF, which is drawn in metres.
    int ScaleDenominator() const { return denominator_; }
    const sheet::TrueScalePolygon& Polygon() const { return polygon_; }
    const sheet::SheetTexts& Texts() const { return texts_; }

private:
    PolygonExport(ExportSettings settings, sheet::TrueScalePolygon polygon, int denominator,
                  sheet::SheetTexts texts);

    QByteArray Contents() const;

    ExportSettings settings_;
    sheet::TrueScalePolygon polygon_;
    int denominator_ = 0;
    sheet::SheetTexts texts_;
};

} // namespace plan_export
