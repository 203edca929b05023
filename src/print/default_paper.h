#pragma once

#include "sheet/paper.h"

namespace print {

// The paper of the default printer's queue, turned as the queue says, where
// it is one of the export's papers; A4 upright otherwise, and where there is
// no default printer.
sheet::Paper DefaultPrinterPaper();

} // namespace print
