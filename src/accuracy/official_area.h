#pragma once

#include "accuracy/estimate.h"

namespace accuracy {

// The area from the land register beside the computed one.
struct OfficialAreaComparison {
    double official = 0.0;   // square metres
    double difference = 0.0; // official − computed, square metres
    // |difference| ≤ coverageFactor·u of the computed area.
    bool withinRange = false;
};

OfficialAreaComparison CompareOfficialArea(const Estimate& area, double official);

} // namespace accuracy
