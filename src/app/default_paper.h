#pragma once

#include "plan/paper.h"

// The paper of the default printer's queue, turned as the queue says, where
// it is one of the export's papers; A4 upright otherwise, and where there is
// no default printer.
plan::Paper DefaultPrinterPaper();
