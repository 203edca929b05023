#pragma once

#include "accuracy/tape_model.h"
#include "adjustment/network.h"
#include "polygon/point.h"
#include "polygon/polygon_set.h"
#include "polygon_adjustment/measurement_source.h"

#include <span>
#include <vector>

namespace polygon_adjustment {

// A polygon set as a tape network: a point per corner and helper point, a
// mark on its side for each partial length of a corner triangle, and every
// reading an observation with the tape's uncertainty. The nodes are numbered
// as the polygon framework numbers its points (the set's points, then the
// two marks of each corner triangle, the one towards the previous corner
// first), so the adjusted places line up with the start shape's.
class PolygonNetwork {
public:
    // `positions` gives a place for every node, in that order: where the
    // adjustment starts. Requires a set without problems (FindSetProblems).
    PolygonNetwork(const polygon::PolygonSet& set, std::span<const polygon::Point> positions,
                   const accuracy::TapeModel& tape);

    const adjustment::Network& Network() const { return network_; }
    // By observation.
    const std::vector<MeasurementSource>& Sources() const { return sources_; }
    // The corners in their order around the plot.
    std::vector<adjustment::NodeId> Corners() const;

private:
    adjustment::Network network_;
    std::vector<MeasurementSource> sources_;
    std::size_t cornerCount_ = 0;
};

} // namespace polygon_adjustment
