#pragma once

#include "accuracy/tape_model.h"
#include "polygon/point.h"
#include "polygon/polygon_set.h"

#include <optional>
#include <span>
#include <utility>

namespace polygon_adjustment {

// How many unmeasured pairs CheckLength tries at most, spread over them from
// the sides to the longest diagonals: each costs one assessment of the
// network.
inline constexpr std::size_t checkLengthCandidates = 12;

// For a fixed set without redundancy, where no misreading can be noticed:
// the unmeasured pair of points (corners first, as polygon::AssessRigidity
// orders them) whose length would leave the fewest readings unchecked,
// judged at the solved places (one per node, as PolygonNetwork numbers
// them); the first such pair on a tie. Empty when no pair is left.
std::optional<std::pair<polygon::PointId, polygon::PointId>> CheckLength(
    const polygon::PolygonSet& set, std::span<const polygon::Point> positions,
    const accuracy::TapeModel& tape);

} // namespace polygon_adjustment
