/*
 * Wraps the prepared file of either subject in one variant, so the dialog can write, preview and
 * query it without knowing which kind it holds. Of picks the preparer by the subject's
 * alternative, and every other method dispatches through std::visit to the member of the same name
 * on the held export. DrawSheet hands the export's paper, scale, plot and texts to the sheet
 * drawing that files use, so the preview shows what the file will hold.
 */
#include "export_dialog/prepared_export.h"

#include "sheet/true_scale_sheet.h"

#include <utility>

namespace export_dialog {
namespace {

// These overloads let the generic lambda in DrawSheet fetch the plot from either export type,
// since the two name their accessor differently.
const sheet::TrueScalePlot& PlotOf(const plan_export::PlotExport& file)
{
    return file.Plot();
}

const sheet::TrueScalePolygon& PlotOf(const plan_export::PolygonExport& file)
{
    return file.Polygon();
}

} // namespace

PreparedExport::PreparedExport(
    std::variant<plan_export::PlotExport, plan_export::PolygonExport> file)
    : file_(std::move(file))
{
}

PreparedExport PreparedExport::Of(const ExportSubject& subject,
                                  const plan_export::ExportSettings& settings,
                                  const plan_export::SheetDetails& details)
{
    // Anything that is not four-sided is the polygon alternative, the only other one.
    if (const auto* fourSided = std::get_if<FourSidedSubject>(&subject))
        return PreparedExport(plan_export::PlotExport::Prepare(
            fourSided->lengths, fourSided->presentation, settings, details));
    const PolygonSubject& polygon = std::get<PolygonSubject>(subject);
    return PreparedExport(
        plan_export::PolygonExport::Prepare(polygon.polygon, polygon.table, settings, details));
}

void PreparedExport::WriteTo(const QString& target) const
{
    std::visit([&target](const auto& file) { file.WriteTo(target); }, file_);
}

void PreparedExport::DrawSheet(plan::Canvas& canvas) const
{
    std::visit(
        [&canvas](const auto& file) {
            sheet::DrawTrueScaleSheet(canvas, file.Settings().paper, file.ScaleDenominator(),
                                      PlotOf(file), file.Texts());
        },
        file_);
}

const plan_export::ExportSettings& PreparedExport::Settings() const
{
    return std::visit(
        [](const auto& file) -> const plan_export::ExportSettings& { return file.Settings(); },
        file_);
}

int PreparedExport::ScaleDenominator() const
{
    return std::visit([](const auto& file) { return file.ScaleDenominator(); }, file_);
}

const sheet::SheetTexts& PreparedExport::Texts() const
{
    return std::visit([](const auto& file) -> const sheet::SheetTexts& { return file.Texts(); },
                      file_);
}

} // namespace export_dialog
