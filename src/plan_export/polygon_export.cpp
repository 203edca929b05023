/*
 * Prepares and writes one true-scale export of a polygon, following the pattern of PlotExport.
 * Prepare takes a polygon that is already calculated and a table the caller has worded, picks the
 * scale and adds the frame texts. Contents renders PDF, SVG or DXF, and WriteTo passes it to
 * WriteExportFile.
 */
#include "plan_export/polygon_export.h"

#include "cad/polygon_drawing.h"
#include "plan_export/export_module.h"
#include "plan_export/export_steps.h"
#include "plan_export/sheet_documents.h"
#include "plan_export/sheet_texts.h"
#include "plan_export/svg_and_dxf_writers.h"

#include <memory>
#include <utility>

namespace plan_export {

PolygonExport::PolygonExport(ExportSettings settings, sheet::TrueScalePolygon polygon,
                             int denominator, sheet::SheetTexts texts)
    : settings_(std::move(settings)), polygon_(std::move(polygon)), denominator_(denominator),
      texts_(std::move(texts))
{
}

PolygonExport PolygonExport::Prepare(sheet::TrueScalePolygon polygon,
                                     std::vector<sheet::CaptionedValue> table,
                                     const ExportSettings& settings, const SheetDetails& details)
{
    // The bounds come from the corners laid out with y running down, as the sheet draws them; DXF
    // takes 0 and skips the fit check.
    const int denominator =
        settings.format == ExportFormat::Dxf
            ? 0
            : ChosenScale(sheet::BoundsOf(sheet::PlacesYDown(polygon)), settings);
    sheet::SheetTexts texts = SheetFrameTexts(denominator, details);
    // The frame texts carry no table, so the caller's rows become the whole table.
    texts.table = std::move(table);
    return PolygonExport(settings, std::move(polygon), denominator, std::move(texts));
}

QByteArray PolygonExport::Contents() const
{
    const QString title = QString::fromStdString(polygon_.heading);
    const SheetDrawing draw = [this](plan::Canvas& canvas) {
        sheet::DrawTrueScaleSheet(canvas, settings_.paper, denominator_, polygon_, texts_);
    };
    switch (settings_.format) {
    case ExportFormat::Svg:
        return SvgOfSheet(settings_.paper, title, draw);
    case ExportFormat::Dxf: {
        const std::unique_ptr<cad::CadFile> drawing = LoadedSvgAndDxfWriters().DxfDrawing();
        cad::DrawPolygon(*drawing, polygon_);
        return QByteArray::fromStdString(drawing->Contents());
    }
    // PDF, and any value the cases do not name, is written after the switch.
    case ExportFormat::Pdf:
        break;
    }
    return PdfOfSheet(settings_.paper, title, draw);
}

void PolygonExport::WriteTo(const QString& target) const
{
    WriteExportFile(target, [this] { return Contents(); });
}

} // namespace plan_export
