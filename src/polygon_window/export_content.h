#pragma once

#include "polygon/polygon_set.h"
#include "polygon_adjustment/polygon_solution.h"
#include "sheet/true_scale_polygon.h"
#include "sheet/true_scale_sheet.h"

#include <QString>

#include <vector>

namespace polygon_window {

// What an export of a solved polygon set shows: the plot in the adjusted
// places with its corners named and its sides labelled as measured (at
// least two decimals), and the table of figures: the adjusted area (with its
// uncertainty and 95 % range where there is redundancy), then every reading
// as measured, as many as the sheet has room for.
struct ExportContent {
    sheet::TrueScalePolygon polygon;
    std::vector<sheet::CaptionedValue> table;
};

ExportContent ExportContentOf(const polygon::PolygonSet& set,
                              const polygon_adjustment::PolygonSolution& solution,
                              const QString& heading, char decimalSeparator);

} // namespace polygon_window
