#pragma once

#include "plan/polygon_printout.h"
#include "polygon/polygon_set.h"
#include "polygon_adjustment/polygon_solution.h"

namespace polygon_window {

// The printout of a solved set: on the first page a heading, the area (with
// its uncertainty where there is redundancy) and the plan in the adjusted
// places; then every reading in a table, as typed, with its adjusted length,
// its correction, its test and the suspect marked, on as many pages as it
// needs.
plan::PolygonPrintout PrintoutOf(const polygon::PolygonSet& set,
                                 const polygon_adjustment::PolygonSolution& solution,
                                 char decimalSeparator);

// Prints the set's printout on the default printer straight away. Throws
// PrinterError when no default printer is set or it does not take the job.
void PrintPolygon(const polygon::PolygonSet& set,
                  const polygon_adjustment::PolygonSolution& solution, char decimalSeparator);

} // namespace polygon_window
