#pragma once

#include <string>

namespace wording {

// The sentence under the plan's heading, "Die Grundfläche beträgt 400 m²",
// worded once for the window's plan and printout and for the exported sheet.
std::string AreaLine(double area, char decimalSeparator);

} // namespace wording
