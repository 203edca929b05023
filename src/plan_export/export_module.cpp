/*
 * Gets the SVG and DXF writers from the export module through LoadedModule, by module file and
 * symbol name. A loading problem becomes an ExportError carrying the problem's text, read in the
 * local 8-bit encoding.
 */
#include "plan_export/export_module.h"

#include "modules/loaded_module.h"
#include "plan_export/plot_export.h"
#include "plan_export/svg_and_dxf_writers.h"

#include <QCoreApplication>

namespace plan_export {

SvgAndDxfWriters& LoadedSvgAndDxfWriters()
{
    return modules::LoadedModule<SvgAndDxfWriters>(
        "libparzello_export.so", "parzello_svg_and_dxf_writers", [](const std::string& problem) {
            return ExportError(
                QCoreApplication::translate("plan_export::PlotExport",
                                            "Das Exportmodul lässt sich nicht laden (%1)")
                    .arg(QString::fromLocal8Bit(problem)));
        });
}

} // namespace plan_export
