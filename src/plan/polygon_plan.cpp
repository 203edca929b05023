/*
 * Draws a labelled plan of a surveyed polygon and finds which point lies near a device position.
 * Both use the same PlanScale for a given width and height, so the point PointNear finds is the
 * one drawn there. The scale centres the plot's box in the canvas, uses one factor for both axes
 * from the longer extent, and turns Y downwards. Drawing runs in layers: the heading, the outline
 * of the first corners, the suspect and non-side lengths, the length labels, and then the point
 * names pushed away from the centroid.
 */
#include "plan/polygon_plan.h"

#include <algorithm>
#include <cmath>

namespace plan {

namespace {

constexpr int margin = 30;
constexpr int labelPoints = 9;

// Metres to device units: the plot's box fitted into the canvas's box with
// the margin around it, y turned downwards.
class PlanScale {
public:
    // Places must not be empty, because the box starts at the first one; both callers require at
    // least two.
    PlanScale(const std::vector<PlotPlace>& places, int width, int height)
    {
        double left = places.front().x;
        double right = left;
        double bottom = places.front().y;
        double top = bottom;
        for (const PlotPlace& p : places) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        // The longer extent fills the room. A 400 by 300 canvas leaves 240 units, so a plot 60 m
        // across gets 4 units per metre. Places all in one spot give no scale.
        const double across = std::max(right - left, top - bottom);
        const int room = std::max(1, std::min(width, height) - 2 * margin);
        unitsPerMetre_ = across > 0.0 ? room / across : 0.0;
        centreX_ = (left + right) / 2.0;
        centreY_ = (bottom + top) / 2.0;
        deviceCentreX_ = width / 2;
        deviceCentreY_ = height / 2;
    }

    bool Usable() const { return unitsPerMetre_ > 0.0; }

    void To(const PlotPlace& p, int& x, int& y) const
    {
        x = deviceCentreX_ + static_cast<int>(std::lround((p.x - centreX_) * unitsPerMetre_));
        // The minus sign is there because metres grow upwards while device units grow downwards.
        y = deviceCentreY_ - static_cast<int>(std::lround((p.y - centreY_) * unitsPerMetre_));
    }

private:
    double unitsPerMetre_ = 0.0;
    double centreX_ = 0.0;
    double centreY_ = 0.0;
    int deviceCentreX_ = 0;
    int deviceCentreY_ = 0;
};

void DrawDashed(Canvas& canvas, int x0, int y0, int x1, int y1)
{
    const double length = std::hypot(x1 - x0, y1 - y0);
    // The line is split into 2 × dashes equal parts and the even ones are drawn, so it starts with
    // a dash and ends with a gap. There is at least one dash even on a short line.
    const int dashes = std::max(1, static_cast<int>(length / (2 * dashLength)));
    for (int i = 0; i < dashes; ++i) {
        const double start = static_cast<double>(2 * i) / (2 * dashes);
        const double end = static_cast<double>(2 * i + 1) / (2 * dashes);
        canvas.MoveTo(x0 + static_cast<int>(std::lround(start * (x1 - x0))),
                      y0 + static_cast<int>(std::lround(start * (y1 - y0))));
        canvas.LineTo(x0 + static_cast<int>(std::lround(end * (x1 - x0))),
                      y0 + static_cast<int>(std::lround(end * (y1 - y0))));
    }
}

void TextCentredAt(Canvas& canvas, int x, int y, const std::string& text)
{
    // The text moves half its width left and half its height up, in integer division.
    canvas.TextOut(x - canvas.TextWidth(text) / 2, y - canvas.TextHeight(text) / 2, text);
}

} // namespace

void DrawPolygonPlan(Canvas& canvas, const PolygonPlanContent& content, int width, int height)
{
    // The font is set before the heading, so the heading appears even when there is nothing to
    // plot.
    canvas.AssignFont(content.labelFont);
    canvas.SetFontSize(labelPoints);
    canvas.TextOut(4, 4, content.heading);

    std::vector<PlotPlace> places;
    for (const PlanPoint& point : content.points)
        places.push_back(point.place);
    // Fewer than two points, or all of them in one place, leave only the heading.
    if (places.size() < 2)
        return;
    const PlanScale scale(places, width, height);
    if (!scale.Usable())
        return;

    PlotPlace centre;
    for (const PlotPlace& p : places) {
        centre.x += p.x / static_cast<double>(places.size());
        centre.y += p.y / static_cast<double>(places.size());
    }
    int centreX = 0;
    int centreY = 0;
    scale.To(centre, centreX, centreY);

    canvas.SetPenColor(content.lineColor);
    // Only the first cornerCount places are joined, the last back to the first. Further points are
    // still named.
    const std::size_t corners = std::min(content.cornerCount, places.size());
    for (std::size_t i = 0; i < corners; ++i) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        scale.To(places[i], x0, y0);
        scale.To(places[(i + 1) % corners], x1, y1);
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    }
    for (const PlanLength& length : content.lengths) {
        // Sides that are not suspect are already in the outline. A suspect side is drawn over it
        // in colour, and other lengths are dashed, in colour when suspect.
        if (length.side && !length.suspect)
            continue;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        scale.To(length.from, x0, y0);
        scale.To(length.to, x1, y1);
        canvas.SetPenColor(length.suspect ? suspectColor : content.lineColor);
        if (length.side) {
            canvas.MoveTo(x0, y0);
            canvas.LineTo(x1, y1);
        } else {
            DrawDashed(canvas, x0, y0, x1, y1);
        }
    }
    // Labels come after all the lines, so each label's filled box hides the lines beneath it.
    canvas.SetPenColor(content.lineColor);
    for (const PlanLength& length : content.lengths)
        if (!length.label.empty()) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            scale.To(length.from, x0, y0);
            scale.To(length.to, x1, y1);
            TextCentredAt(canvas, (x0 + x1) / 2, (y0 + y1) / 2, length.label);
        }
    // Names outside the plot: pushed away from its centre.
    for (const PlanPoint& point : content.points) {
        int x = 0, y = 0;
        scale.To(point.place, x, y);
        const double away = std::hypot(x - centreX, y - centreY);
        const int push = 14;
        // A point 30 right of and 40 below the centroid moves by (8, 11). A point on the centroid
        // moves straight up by 14.
        const int dx = away > 0.0 ? static_cast<int>(std::lround(push * (x - centreX) / away)) : 0;
        const int dy = away > 0.0 ? static_cast<int>(std::lround(push * (y - centreY) / away)) : -push;
        TextCentredAt(canvas, x + dx, y + dy, point.name);
    }
}

// Rebuilds the drawing's scale and returns the index of the nearest point within reach units. On
// equal distances the later point wins because <= replaces. Returns -1 when no point is in reach
// or there are fewer than two points.
int PointNear(const PolygonPlanContent& content, int width, int height, int x, int y, int reach)
{
    std::vector<PlotPlace> places;
    for (const PlanPoint& point : content.points)
        places.push_back(point.place);
    if (places.size() < 2)
        return -1;
    const PlanScale scale(places, width, height);
    int nearest = -1;
    double nearestDistance = reach;
    for (std::size_t i = 0; i < places.size(); ++i) {
        int px = 0, py = 0;
        scale.To(places[i], px, py);
        const double distance = std::hypot(px - x, py - y);
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

} // namespace plan
