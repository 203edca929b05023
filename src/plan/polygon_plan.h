#pragma once

#include "plan/canvas.h"
#include "plan/color.h"
#include "plan/font_description.h"

#include <cstddef>
#include <string>
#include <vector>

namespace plan {

// A place of a plot with any number of corners, in metres, y up.
struct PlotPlace {
    double x = 0.0;
    double y = 0.0;
};

// A measured length between two places: a side of the boundary (drawn with
// the boundary, in suspectColor where it is the suspect) with its length
// written beside it, any other length dashed.
struct PlanLength {
    PlotPlace from;
    PlotPlace to;
    bool side = false;
    // The suspect measurement, drawn in suspectColor.
    bool suspect = false;
    // Written at its middle; empty for none.
    std::string label;
};

struct PlanPoint {
    PlotPlace place;
    std::string name;
};

// What the polygon plan shows; the caller brings every text.
struct PolygonPlanContent {
    std::vector<PlanLength> lengths;
    // Corners and helper points, named beside them.
    std::vector<PlanPoint> points;
    // The first cornerCount points are the corners in order around the
    // plot: the boundary runs through them whole, also along a side no one
    // measured.
    std::size_t cornerCount = 0;
    // Written at the top left: the area line, or why there is none.
    std::string heading;
    FontDescription labelFont;
    Color lineColor = black;
};

// Device units of a dash and of the gap after it.
inline constexpr int dashLength = 6;

// Draws the plan to scale into the box of that width and height, the plot
// centred with room for its labels, the boundary solid; nothing but the heading where there are
// fewer than two places or they all coincide.
void DrawPolygonPlan(Canvas& canvas, const PolygonPlanContent& content, int width, int height);

// The point drawn within `reach` device units of (x, y) in a plan drawn
// into that box, the nearest; -1 for none.
int PointNear(const PolygonPlanContent& content, int width, int height, int x, int y, int reach);

} // namespace plan
