/*
 * Keeps one save dialog per export format, made once and owned by the command, and runs the
 * export: the settings dialog, then the plan is prepared, then the format's save dialog asks for a
 * name.
 */
#include "app/export_command.h"

#include "app/application_error.h"
#include "app/export_dialog.h"
#include "controls/file_dialog.h"
#include "plan_export/plot_export.h"
#include "print/default_paper.h"

#include <optional>

namespace app {
namespace {

using plan_export::ExportFormat;

struct FormatDialog {
    ExportFormat format;
    const char* name;
    const char* filter;
};

} // namespace

ExportCommand::ExportCommand(QObject* parent) : QObject(parent)
{
    // QT_TR_NOOP only marks the filters; tr translates them when each dialog is made.
    const FormatDialog dialogs[] = {
        {ExportFormat::Pdf, "ExportPdfDialog", QT_TR_NOOP("PDF-Dokumente (*.pdf)")},
        {ExportFormat::Svg, "ExportSvgDialog", QT_TR_NOOP("SVG-Grafiken (*.svg)")},
        {ExportFormat::Dxf, "ExportDxfDialog", QT_TR_NOOP("DXF-Zeichnungen (*.dxf)")},
    };
    for (const FormatDialog& dialog : dialogs) {
        auto* saveDialog =
            new controls::FileDialog(controls::FileDialog::Purpose::Save, tr(dialog.filter),
                                     plan_export::SuffixOf(dialog.format), this);
        saveDialog->setObjectName(QString::fromLatin1(dialog.name));
        // Execute looks dialogs up with at(), so each format the export dialog offers needs an
        // entry here.
        saveDialogs_[dialog.format] = saveDialog;
    }
}

void ExportCommand::Execute(QWidget* window, const geometry::Measurements& lengths,
                            const plan::PlanContent& presentation)
{
    ExportDialog dialog(print::DefaultPrinterPaper(), window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const plan_export::ExportSettings settings = dialog.Settings();
    try {
        // Prepared before the name is asked, so a plan that does not fit is reported without the
        // save dialog opening.
        const plan_export::PlotExport plotExport =
            plan_export::PlotExport::Prepare(lengths, presentation, settings);
        const std::optional<QString> name = saveDialogs_.at(settings.format)->execute(window);
        // A cancelled save dialog gives no name, and nothing is written.
        if (name)
            plotExport.WriteTo(*name);
    } catch (const plan_export::ExportError& error) {
        ShowFileError(window, error.Message());
    }
}

} // namespace app
