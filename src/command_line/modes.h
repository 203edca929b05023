#pragma once

#include "command_line/mode.h"

#include <memory>
#include <vector>

namespace command_line {

// Every mode of the command line besides the window, in the order of --help.
std::vector<std::unique_ptr<Mode>> HeadlessModes();

} // namespace command_line
