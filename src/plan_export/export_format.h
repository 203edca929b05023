#pragma once

#include <QString>

#include <optional>

namespace plan_export {

enum class ExportFormat { Pdf, Svg, Dxf };

// The format a file name asks for by its suffix, in any letter case.
std::optional<ExportFormat> FormatOfFileName(const QString& fileName);

// The suffix of the format's files, without the dot: "pdf".
QString SuffixOf(ExportFormat format);

} // namespace plan_export
