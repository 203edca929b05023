#pragma once

#include "plan_export/plot_export.h"

#include <QString>

namespace export_dialog {

// What the export dialog keeps for the user between uses and across starts,
// where the desktop keeps program settings (QSettings): the format, the
// paper, its orientation, the scale and who measured.
struct RememberedExport {
    plan_export::ExportSettings settings;
    QString measuredBy;

    // What was kept last time; where nothing was, PDF on the given paper
    // at "automatisch", measured by nobody named. A value that no longer
    // means anything (a scale that left the series) counts as not kept.
    static RememberedExport Load(const sheet::Paper& defaultPaper);
    void Store() const;
};

} // namespace export_dialog
