#pragma once

#include "geometry/estimate.h"

namespace geometry {

// The area from the land register beside the computed one.
struct OfficialAreaComparison {
    double official = 0.0;   // square metres
    double difference = 0.0; // official − computed, square metres
    // |difference| ≤ 2u of the computed area.
    bool withinRange = false;
};

OfficialAreaComparison CompareOfficialArea(const Estimate& area, double official);

} // namespace geometry
