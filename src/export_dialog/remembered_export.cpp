/*
 * Loads and stores the export dialog's last choices through QSettings, under one organisation and
 * application name, with each choice under its own "export/" key. Load starts from a
 * default-constructed set and overwrites a field only with a stored value that still means
 * something. Store writes enumerations as their numbers and an automatic scale as 0, so Load keeps
 * the default scale unless the series holds the stored number.
 */
#include "export_dialog/remembered_export.h"

#include "sheet/map_scale.h"

#include <QSettings>

#include <algorithm>

namespace export_dialog {
namespace {

const QString formatKey = QStringLiteral("export/format");
const QString paperKey = QStringLiteral("export/paper");
const QString orientationKey = QStringLiteral("export/orientation");
const QString scaleKey = QStringLiteral("export/scale");
const QString measuredByKey = QStringLiteral("export/measuredBy");

// Parzello's settings, in the desktop's place for them.
const QString settingsName = QStringLiteral("Parzello");

// The stored number when it is one of the enumeration's, else the default.
template <typename Enum>
Enum EnumOr(const QSettings& settings, const QString& key, Enum fallback, Enum last)
{
    // This relies on the enumeration running without gaps from 0 up to last. A missing key or text
    // reads as no number, and so does anything outside that range, such as a number above last's,
    // and each of these gives the fallback.
    bool isNumber = false;
    const int stored = settings.value(key).toInt(&isNumber);
    if (!isNumber || stored < 0 || stored > static_cast<int>(last))
        return fallback;
    return static_cast<Enum>(stored);
}

} // namespace

RememberedExport RememberedExport::Load(const sheet::Paper& defaultPaper)
{
    const QSettings settings(settingsName, settingsName);
    RememberedExport remembered;
    plan_export::ExportSettings& chosen = remembered.settings;
    chosen.format =
        EnumOr(settings, formatKey, plan_export::ExportFormat::Pdf, plan_export::ExportFormat::Dxf);
    chosen.paper.size = EnumOr(settings, paperKey, defaultPaper.size, sheet::PaperSize::Letter);
    chosen.paper.orientation =
        EnumOr(settings, orientationKey, defaultPaper.orientation, sheet::Orientation::Landscape);
    // A missing key reads as 0. Only a value found in the scale series replaces the default scale.
    const int scale = settings.value(scaleKey).toInt();
    if (std::find(sheet::scaleSeries.begin(), sheet::scaleSeries.end(), scale) !=
        sheet::scaleSeries.end())
        chosen.scale = scale;
    remembered.measuredBy = settings.value(measuredByKey).toString();
    return remembered;
}

void RememberedExport::Store() const
{
    QSettings stored(settingsName, settingsName);
    stored.setValue(formatKey, static_cast<int>(settings.format));
    stored.setValue(paperKey, static_cast<int>(settings.paper.size));
    stored.setValue(orientationKey, static_cast<int>(settings.paper.orientation));
    // 0 for "automatisch".
    stored.setValue(scaleKey, settings.scale.value_or(0));
    stored.setValue(measuredByKey, measuredBy);
}

} // namespace export_dialog
