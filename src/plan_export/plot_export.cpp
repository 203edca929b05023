/*
 * Prepares and writes one true-scale export of the plot. Prepare calculates the plot from the
 * lengths, words its area line and picks the scale, then builds the sheet texts. The constructor
 * is private, so every PlotExport comes from Prepare and holds a finished plot, scale and texts.
 * WriteTo hands WriteExportFile a callable around Contents, which turns these into PDF, SVG or DXF
 * bytes.
 */
#include "plan_export/plot_export.h"

#include "cad/plot_drawing.h"
#include "plan/label_font.h"
#include "plan_export/export_module.h"
#include "plan_export/export_steps.h"
#include "plan_export/sheet_documents.h"
#include "plan_export/sheet_texts.h"
#include "plan_export/svg_and_dxf_writers.h"
#include "wording/area_line.h"

#include <memory>
#include <utility>

namespace plan_export {
namespace {

// The screen plan's label font at 96 pixels per inch, which paper takes over
// as 11 points.
const plan::FontDescription labelFont = plan::LabelFont(96, plan::black);

} // namespace

plan::PlanContent PresentationOf(bool showDiagonal, const QString& heading, char decimalSeparator)
{
    plan::PlanContent presentation;
    presentation.showDiagonal = showDiagonal;
    presentation.heading = heading.toStdString();
    presentation.labelFont = labelFont;
    presentation.decimalSeparator = decimalSeparator;
    return presentation;
}

PlotExport::PlotExport(ExportSettings settings, sheet::TrueScalePlot plot, int denominator,
                       sheet::SheetTexts texts)
    : settings_(std::move(settings)), plot_(std::move(plot)), denominator_(denominator),
      texts_(std::move(texts))
{
}

PlotExport PlotExport::Prepare(const geometry::Measurements& lengths,
                               const plan::PlanContent& presentation,
                               const ExportSettings& settings, const SheetDetails& details)
{
    sheet::TrueScalePlot plot = sheet::CalculateTrueScalePlot(lengths, presentation);
    // The area line is worded here, after the calculation, with the same decimal separator the
    // presentation gives the other figures.
    plot.content.areaLine = wording::AreaLine(plot.area, presentation.decimalSeparator);
    // DXF is drawn in metres without a scale, so ChosenScale and its fit check are skipped and a
    // DXF export never fails for not fitting the paper.
    const int denominator = settings.format == ExportFormat::Dxf
                                ? 0
                                : ChosenScale(sheet::BoundsOf(plot.corners), settings);
    sheet::SheetTexts texts = SheetTextsFor(denominator, plot, details);
    return PlotExport(settings, std::move(plot), denominator, std::move(texts));
}

QByteArray PlotExport::Contents() const
{
    const QString title = QString::fromStdString(plot_.content.heading);
    // Captures this; the drawing runs only inside the calls below, while the export still exists.
    const SheetDrawing draw = [this](plan::Canvas& canvas) {
        sheet::DrawTrueScaleSheet(canvas, settings_.paper, denominator_, plot_, texts_);
    };
    switch (settings_.format) {
    case ExportFormat::Svg:
        return SvgOfSheet(settings_.paper, title, draw);
    case ExportFormat::Dxf: {
        // The drawing comes from the loaded writers' module and is freed when Contents returns,
        // after its text has been copied into the bytes.
        const std::unique_ptr<cad::CadFile> drawing = LoadedSvgAndDxfWriters().DxfDrawing();
        cad::DrawPlot(*drawing, plot_);
        return QByteArray::fromStdString(drawing->Contents());
    }
    // PDF leaves the switch and is written below, as is any format value the cases do not name.
    case ExportFormat::Pdf:
        break;
    }
    return PdfOfSheet(settings_.paper, title, draw);
}

void PlotExport::WriteTo(const QString& target) const
{
    WriteExportFile(target, [this] { return Contents(); });
}

} // namespace plan_export
