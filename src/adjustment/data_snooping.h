#pragma once

#include "adjustment/adjust_network.h"
#include "adjustment/adjusted_network.h"
#include "adjustment/network.h"

#include <optional>
#include <vector>

namespace adjustment {

// One observation of a suspect's group, with its own w-test.
struct GroupMember {
    // In the network handed to SnoopForBlunders.
    ObservationId observation;
    // ρ of its w-test with the suspect's; 1 for the suspect itself.
    double correlation = 0.0;
    ObservationTest test;
};

// The observation whose w-test rejects most clearly, and every observation
// that the measurements cannot tell from it.
struct Suspect {
    // In the network handed to SnoopForBlunders.
    ObservationId observation;
    // The suspect first, then those whose w-tests correlate with its own by
    // |ρ| ≥ 0,95, strongest first.
    std::vector<GroupMember> group;
};

// One adjustment of the snooping, with the observations found before left
// out.
struct SnoopingRound {
    // In the network handed to SnoopForBlunders, in the order found.
    std::vector<ObservationId> leftOut;
    // The adjustment without them; its observations are numbered in that
    // smaller network (the original order with the left-out ones taken
    // out), unlike the suspect's.
    AdjustmentOutcome outcome;
    // Set when the global test fails and some |w| exceeds the critical
    // value; with a failed global test and no such w, nobody can be named.
    std::optional<Suspect> suspect;
};

// Baarda's data snooping, one blunder at a time: when the global test
// fails, the observation with the largest |w| above the critical value is
// the suspect; it is left out and the rest adjusted and tested again.
// At most maxSnoopingRounds adjustments.
struct Snooping {
    std::vector<SnoopingRound> rounds;
};

inline constexpr int maxSnoopingRounds = 2;

// The suspect of one adjustment, the first round of SnoopForBlunders, for a
// caller that leaves it at naming it; its observations numbered as in the
// adjusted network. Empty where the global test passes or no |w| exceeds
// the critical value.
std::optional<Suspect> FindSuspect(const AdjustedNetwork& adjusted);

// Throws std::invalid_argument where the network has no datum (see Network).
Snooping SnoopForBlunders(const Network& network);

} // namespace adjustment
