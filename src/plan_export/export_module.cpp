#include "plan_export/export_module.h"

#include "modules/module_function.h"
#include "plan_export/plot_export.h"
#include "plan_export/svg_and_dxf_writers.h"

#include <QCoreApplication>

namespace plan_export {

SvgAndDxfWriters& LoadedSvgAndDxfWriters()
{
    // A module that failed to load is tried again on the next export.
    static SvgAndDxfWriters* writers = nullptr;
    if (writers != nullptr)
        return *writers;
    const modules::ModuleFunction entry =
        modules::LoadModuleFunction("libparzello_export.so", "parzello_svg_and_dxf_writers");
    if (entry.address == nullptr)
        throw ExportError(QCoreApplication::translate("plan_export::PlotExport",
                                                      "Das Exportmodul lässt sich nicht laden (%1)")
                              .arg(QString::fromLocal8Bit(entry.problem)));
    writers = &reinterpret_cast<SvgAndDxfWriters& (*)()>(entry.address)();
    return *writers;
}

} // namespace plan_export
