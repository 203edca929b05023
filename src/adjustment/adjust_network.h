#pragma once

#include "adjustment/adjusted_network.h"
#include "adjustment/network.h"

#include <variant>
#include <vector>

namespace adjustment {

// Why a network has no adjusted figures.
enum class AdjustmentFailure {
    // The iteration still moved some unknown by 1e-10 m or more after its
    // last round: the last one allowed, or one whose correction was no
    // smaller than the one before even with the shortest steps.
    NotConverged,
    // The observations do not fix the network's shape at the places the
    // iteration reached (too few of them, or all in one part of it).
    NotDetermined,
};

// Rounds the iteration always gets; they settle a well-shaped network.
inline constexpr int assuredAdjustmentRounds = 20;
// Beyond them the iteration goes on while every correction is smaller than
// the one before, or, where one is not, with shorter steps; never past this
// round.
inline constexpr int maximumAdjustmentRounds = 200;
// Metres: the iteration ends once no correction reaches it, or once the
// corrections shrink so fast that the next one would not.
inline constexpr double convergedCorrection = 1e-10;

using AdjustmentOutcome = std::variant<AdjustedNetwork, AdjustmentFailure>;

// Weighted least squares by Gauss–Newton from the approximate places, for
// up to assuredAdjustmentRounds rounds and beyond them while the corrections
// shrink, taking shorter steps where they stop shrinking. Throws std::invalid_argument where the network has no datum (see
// Network).
AdjustmentOutcome AdjustNetwork(const Network& network);

using PlacesOutcome = std::variant<std::vector<Position>, AdjustmentFailure>;

// The adjusted places alone, in the caller's coordinates by node: the same
// iteration without the tests and reliability figures, for a caller that
// needs nothing else.
PlacesOutcome AdjustPlaces(const Network& network);

} // namespace adjustment
