#pragma once

#include "plan_export/export_format.h"
#include "sheet/paper.h"

#include <optional>

namespace plan_export {

// What the user chose: the format, and for PDF and SVG the paper and the
// scale (nothing for "automatisch").
struct ExportSettings {
    ExportFormat format = ExportFormat::Pdf;
    sheet::Paper paper;
    std::optional<int> scale;
};

} // namespace plan_export
