#pragma once

#include "polygon/polygon_set.h"

namespace polygon {

// Why the lengths give no shape to start from.
enum class StartProblemReason {
    // The point's lengths to `from` and `to` cannot form a triangle with the
    // length read between those two, not even a flat one within a tape's
    // errors: one of the three is too long or too short for the others.
    TriangleDoesNotClose,
    // The cross piece of the corner triangle at `point` is longer than both
    // partial lengths together or shorter than their difference; `from` and
    // `to` are the corner's neighbours.
    CornerTriangleDoesNotClose,
    // No length leads from the rest of the set to `point` (from and to are
    // `point` too).
    NotConnected,
};

struct StartProblem {
    StartProblemReason reason = StartProblemReason::NotConnected;
    PointId point = 0;
    PointId from = 0;
    PointId to = 0;

    friend bool operator==(const StartProblem&, const StartProblem&) = default;
};

} // namespace polygon
