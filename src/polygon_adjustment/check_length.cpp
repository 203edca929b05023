/*
 * Picks the unmeasured pair whose added length would leave the fewest readings unchecked. A spread
 * of candidates is taken from the surveyor's order. Each candidate is added to a copy of the set
 * at the distance between its solved places, and the copy's network is assessed.
 */
#include "polygon_adjustment/check_length.h"

#include "adjustment/design_assessment.h"
#include "polygon/unmeasured_pairs.h"
#include "polygon_adjustment/polygon_network.h"

#include <cmath>
#include <limits>
#include <vector>

namespace polygon_adjustment {

namespace {

// At most checkLengthCandidates of the pairs, evenly spread, so that long
// diagonals, which close the largest loops, are tried as well as short ones.
std::vector<std::pair<polygon::PointId, polygon::PointId>> SpreadCandidates(
    const std::vector<std::pair<polygon::PointId, polygon::PointId>>& pairs)
{
    if (pairs.size() <= checkLengthCandidates)
        return pairs;
    std::vector<std::pair<polygon::PointId, polygon::PointId>> candidates;
    // The index k * size / candidates steps evenly and stays below the size: for 30 pairs, indices
    // run 0, 2, 5, 7, 10 and so on up to 27.
    for (std::size_t k = 0; k < checkLengthCandidates; ++k)
        candidates.push_back(pairs[k * pairs.size() / checkLengthCandidates]);
    return candidates;
}

} // namespace

std::optional<std::pair<polygon::PointId, polygon::PointId>> CheckLength(
    const polygon::PolygonSet& set, std::span<const polygon::Point> positions,
    const accuracy::TapeModel& tape)
{
    std::optional<std::pair<polygon::PointId, polygon::PointId>> best;
    std::size_t fewestUnchecked = std::numeric_limits<std::size_t>::max();
    for (const auto& [a, b] : SpreadCandidates(polygon::UnmeasuredPairsInOrder(set))) {
        polygon::PolygonSet checked = set;
        const double metres = std::hypot(positions[a].x - positions[b].x,
                                         positions[a].y - positions[b].y);
        // Coinciding places give no usable length, and neither does a NaN, which also fails the
        // comparison, so both are skipped.
        if (!(metres > 0.0))
            continue;
        checked.lengths.push_back({a, b, metres});
        const PolygonNetwork network(checked, positions, tape);
        const auto assessment = adjustment::DesignAssessment::Assess(network.Network());
        // A network that cannot be assessed rules out its pair; if none can be assessed, the
        // result stays empty.
        if (!assessment)
            continue;
        const std::size_t unchecked = assessment->Unchecked().size();
        // The strict comparison keeps the earlier pair on a tie.
        if (unchecked < fewestUnchecked) {
            fewestUnchecked = unchecked;
            best = std::pair{a, b};
        }
    }
    return best;
}

} // namespace polygon_adjustment
