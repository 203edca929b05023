#pragma once

#include "plan/canvas.h"
#include "plan/plan_target.h"

namespace plan {

// The margin around the printed plan: 30 points across, in whole printer
// dots with the remainder dropped (84 at 203 dots per inch). The horizontal
// resolution serves both axes, also on printers whose vertical one differs.
int PrintMargin(int dotsPerInchX);

// The plan on a printer page: a margin m on the left, on the right and
// below, 4·m above for the heading (its top at m) and the area line (its top
// at 2·m). The page size is that of the printable area in dots; a page too
// small for the margins gives a room of zero or less, used as it is.
TPlanTarget PrintTarget(Canvas& canvas, int pageWidth, int pageHeight, int dotsPerInchX);

} // namespace plan
