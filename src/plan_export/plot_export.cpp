#include "plan_export/plot_export.h"

#include "cad/dxf_error.h"
#include "cad/plot_drawing.h"
#include "files/io_error.h"
#include "files/replacement_file.h"
#include "plan/label_font.h"
#include "plan_export/export_module.h"
#include "plan_export/sheet_documents.h"
#include "plan_export/sheet_texts.h"
#include "plan_export/svg_and_dxf_writers.h"
#include "sheet/map_scale.h"
#include "wording/area_line.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

namespace plan_export {
namespace {

QString tr(const char* german)
{
    return QCoreApplication::translate("plan_export::PlotExport", german);
}

int ChosenScale(const sheet::TrueScalePlot& plot, const ExportSettings& settings)
{
    if (settings.scale) {
        if (!sheet::FitsAt(*settings.scale, plot.corners, settings.paper))
            throw ExportError(
                tr("Der Plan passt im Maßstab 1:%1 nicht auf das gewählte Papier. Bitte einen "
                   "kleineren Maßstab oder ein größeres Papier wählen.")
                    .arg(*settings.scale));
        return *settings.scale;
    }
    if (const std::optional<int> fitting =
            sheet::SmallestFittingScale(plot.corners, settings.paper))
        return *fitting;
    throw ExportError(tr("Der Plan passt selbst im Maßstab 1:%1 nicht auf das gewählte Papier.")
                          .arg(sheet::scaleSeries.back()));
}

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

ExportError::ExportError(const QString& message) : std::runtime_error(message.toStdString()) {}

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
    plot.content.areaLine = wording::AreaLine(plot.area, presentation.decimalSeparator);
    const int denominator = settings.format == ExportFormat::Dxf ? 0 : ChosenScale(plot, settings);
    sheet::SheetTexts texts = SheetTextsFor(denominator, plot, details);
    return PlotExport(settings, std::move(plot), denominator, std::move(texts));
}

QByteArray PlotExport::Contents() const
{
    const sheet::SheetTexts& texts = texts_;
    switch (settings_.format) {
    case ExportFormat::Svg:
        return SvgOfSheet(settings_.paper, denominator_, plot_, texts);
    case ExportFormat::Dxf: {
        const std::unique_ptr<cad::CadFile> drawing = LoadedSvgAndDxfWriters().DxfDrawing();
        cad::DrawPlot(*drawing, plot_);
        return QByteArray::fromStdString(drawing->Contents());
    }
    case ExportFormat::Pdf:
        break;
    }
    return PdfOfSheet(settings_.paper, denominator_, plot_, texts);
}

void PlotExport::WriteTo(const QString& target) const
{
    const ExportError cannotWrite(tr("Konnte Datei nicht anlegen!"));
    try {
        const QByteArray contents = Contents();
        std::optional<files::ReplacementFile> file = files::ReplacementFile::CreateFor(
            QFile::encodeName(target).toStdString(), static_cast<std::int64_t>(contents.size()));
        if (!file)
            throw cannotWrite;
        file->File().WriteAll(std::as_bytes(std::span(contents.constData(), contents.size())));
        file->Commit();
    } catch (const files::IoError&) {
        throw cannotWrite;
    } catch (const cad::DxfError&) {
        throw cannotWrite;
    }
}

} // namespace plan_export
