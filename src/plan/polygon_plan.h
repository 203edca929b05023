#pragma once

#include "plan/canvas.h"
#include "plan/color.h"
#include "plan/font_description.h"

#include <string>
#include <vector>

namespace plan {

// A place of a plot with any number of corners, in metres, y up.
struct PlotPlace {
    double x = 0.0;
    double y = 0.0;
};

// A measured length drawn between two places: the sides of the boundary
// solid with their length written beside them, the others dashed.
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
    // Written at the top left: the area line, or why there is none.
    std::string heading;
    FontDescription labelFont;
    Color lineColor = black;
};

// Device units of a dash and of the gap after it.
inline constexpr int dashLength = 6;

// Draws the plan to scale into the box of that width and height, the plot
// centred with room for its labels; nothing but the heading where there are
// fewer than two places or they all coincide.
void DrawPolygonPlan(Canvas& canvas, const PolygonPlanContent& content, int width, int height);

// The point drawn within `reach` device units of (x, y) in a plan drawn
// into that box, the nearest; -1 for none.
int PointNear(const PolygonPlanContent& content, int width, int height, int x, int y, int reach);

} // namespace plan
