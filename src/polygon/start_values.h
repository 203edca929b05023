#pragma once

#include "polygon/point.h"
#include "polygon/polygon_set.h"
#include "polygon/start_problem.h"

#include <optional>
#include <vector>

namespace polygon {

// What decided on which side of the line between its two anchors a point
// lies (a triangle built on a line has two mirror-image places).
enum class ChoiceKind {
    // Both sides keep the boundary free of crossings: the window asks.
    Open,
    // Only the side taken keeps the boundary free of crossings (for four
    // corners: also the third corner beyond the line from the second to the
    // fourth, as the main window places its top-right corner).
    OnlyWithoutCrossing,
    // The boundary crosses itself either way.
    Crossing,
    // The lengths to further points tell the two places apart.
    ByLengths,
    // The user's ChosenSide.
    ByUser,
};

struct MirrorChoice {
    PointId point = 0;
    // The anchors: the point lies on `side` of the line from `from` to `to`.
    PointId from = 0;
    PointId to = 0;
    Side side = Side::Left;
    ChoiceKind kind = ChoiceKind::Open;
};

struct StartShape {
    // One per point of the set, then the two marks of each corner triangle
    // (the one towards the previous corner first): corner A at the origin,
    // B on the positive x axis, the corners counterclockwise (a plot named
    // clockwise is shown mirrored; lengths cannot tell the two apart).
    std::vector<Point> positions;
    // Every point placed from two others, in the order they were placed.
    std::vector<MirrorChoice> choices;
    // The points no triangle reached, placed by stress majorization: near
    // enough for the adjustment to start from, not a solution of their own.
    std::vector<PointId> placedByStress;
};

// The shape to start the adjustment from, or why the lengths give none.
struct StartValues {
    std::optional<StartShape> shape;
    std::optional<StartProblem> problem;
};

// Builds the shape triangle by triangle: the first two points of a measured
// pair on a line, then again and again a point with lengths to two placed
// ones (those that meet it nearest a right angle), on the side its further
// lengths prefer, the user chose, or that keeps the boundary free of
// crossings (SearchSides); what no triangle reaches, by stress
// majorization. The marks lie on their sides at their partial lengths. A
// set that the lengths do not fix (AssessRigidity) gets one of its shapes.
// Requires a set without problems (FindSetProblems).
StartValues FindStartValues(const PolygonSet& set);

} // namespace polygon
