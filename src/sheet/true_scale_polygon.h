#pragma once

#include "plan/font_description.h"
#include "plan/polygon_plan.h"
#include "sheet/sheet_layout.h"

#include <string>
#include <vector>

namespace sheet {

// A solved plot of any number of corners as a drawing at a true scale
// takes it: its places in metres (y up), the measured lengths between them
// (sides labelled, the others drawn dashed), and the texts the caller has
// worded.
struct TrueScalePolygon {
    // The corners in order around the plot, then the helper points.
    std::vector<plan::PlanPoint> points;
    std::size_t cornerCount = 0;
    std::vector<plan::PlanLength> lengths;
    std::string heading;
    std::string areaLine;
    plan::FontDescription labelFont;
};

// The places as the sheet takes them, Y growing downwards, in metres.
std::vector<geometry::TPlanPoint> PlacesYDown(const TrueScalePolygon& polygon);

} // namespace sheet
