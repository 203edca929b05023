/*
 * Maps between the export formats and their file suffixes, so each suffix is spelled in one place.
 */
#include "plan_export/export_format.h"

#include <QFileInfo>

namespace plan_export {

std::optional<ExportFormat> FormatOfFileName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // A name without a suffix, or with any other one, matches none of the three.
    for (const ExportFormat format : {ExportFormat::Pdf, ExportFormat::Svg, ExportFormat::Dxf}) {
        if (suffix == SuffixOf(format))
            return format;
    }
    return std::nullopt;
}

QString SuffixOf(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Svg:
        return QStringLiteral("svg");
    case ExportFormat::Dxf:
        return QStringLiteral("dxf");
    case ExportFormat::Pdf:
        break;
    }
    // Pdf, and any value outside the three named, gives "pdf".
    return QStringLiteral("pdf");
}

} // namespace plan_export
