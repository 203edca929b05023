#pragma once

#include "plan/color.h"
#include "plan/font_description.h"

namespace plan {

// The font of the plan's labels, as the window's font dialog holds it:
// Arial, 15 pixels high at the resolution it is made for, in the colour
// given (the window's text colour on screen, black on an exported sheet).
FontDescription LabelFont(int pixelsPerInch, Color color);

} // namespace plan
