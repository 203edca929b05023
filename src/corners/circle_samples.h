#pragma once

#include "geometry/plan_corners.h"
#include "geometry/whole_degree_tables.h"

namespace corners {

// A circle sampled at the whole degrees 0, 1, ..., 360. With Y growing
// downwards the samples run counter-clockwise on the screen: sample 0 lies
// straight right of the centre, 90 straight above it, and 360 repeats 0.
struct CircleSamples {
    geometry::WholeDegreeTable X{};
    geometry::WholeDegreeTable Y{};
};

// Each sample is centre + radius · (cos, −sin) of its degree, formed in
// extended precision and held as double; a sample beyond the double range
// raises FloatOverflow.
CircleSamples SampleCircle(const geometry::TPlanPoint& centre, double radius,
                           const geometry::WholeDegreeTables& tables);

} // namespace corners
