#include "command_line/modes.h"

#include "command_line/export_mode.h"
#include "command_line/report_mode.h"

namespace command_line {

// A new mode adds its header above and one line here, and its sources to
// parzello_command_line in CMakeLists.txt.
std::vector<std::unique_ptr<Mode>> HeadlessModes()
{
    std::vector<std::unique_ptr<Mode>> modes;
    modes.push_back(std::make_unique<ExportMode>());
    modes.push_back(std::make_unique<ReportMode>());
    return modes;
}

} // namespace command_line
