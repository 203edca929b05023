/*
 * Holds the steps exports share: ExportError's constructor, the choice of scale for PDF and SVG,
 * and writing a file that appears only once complete.
 */
#include "plan_export/export_steps.h"

#include "cad/dxf_error.h"
#include "files/io_error.h"
#include "files/replacement_file.h"
#include "plan_export/export_error.h"
#include "sheet/map_scale.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <span>

namespace plan_export {
namespace {

// Uses the same translation context as the module loader's message, so all export messages
// translate together.
QString tr(const char* german)
{
    return QCoreApplication::translate("plan_export::PlotExport", german);
}

} // namespace

ExportError::ExportError(const QString& message) : std::runtime_error(message.toStdString()) {}

int ChosenScale(const sheet::PlotBounds& bounds, const ExportSettings& settings)
{
    if (settings.scale) {
        if (!sheet::FitsAt(*settings.scale, bounds, settings.paper))
            throw ExportError(
                tr("Der Plan passt im Maßstab 1:%1 nicht auf das gewählte Papier. Bitte einen "
                   "kleineren Maßstab oder ein größeres Papier wählen.")
                    .arg(*settings.scale));
        return *settings.scale;
    }
    if (const std::optional<int> fitting = sheet::SmallestFittingScale(bounds, settings.paper))
        return *fitting;
    // Reached when no scale of the series fits; the message names the series' last scale.
    throw ExportError(tr("Der Plan passt selbst im Maßstab 1:%1 nicht auf das gewählte Papier.")
                          .arg(sheet::scaleSeries.back()));
}

void WriteExportFile(const QString& target, const std::function<QByteArray()>& contents)
{
    // Built once before the try, so every failure below ends in the same error.
    const ExportError cannotWrite(tr("Konnte Datei nicht anlegen!"));
    try {
        // The contents are made before any file exists, and their size is passed to CreateFor.
        const QByteArray bytes = contents();
        std::optional<files::ReplacementFile> file = files::ReplacementFile::CreateFor(
            QFile::encodeName(target).toStdString(), static_cast<std::int64_t>(bytes.size()));
        if (!file)
            throw cannotWrite;
        file->File().WriteAll(std::as_bytes(std::span(bytes.constData(), bytes.size())));
        file->Commit();
    } catch (const files::IoError&) {
        throw cannotWrite;
    } catch (const cad::DxfError&) {
        throw cannotWrite;
    }
}

} // namespace plan_export
