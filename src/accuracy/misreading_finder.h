#pragma once

#include "accuracy/misreading.h"
#include "accuracy/plot_network.h"
#include "adjustment/data_snooping.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace accuracy {

enum class FinderVerdict {
    // The global test passes: the lengths fit together.
    Consistent,
    // The global test fails, but no w-test rejects: something is wrong and
    // nobody can be named.
    NobodyToName,
    // Some w-test rejects: the suspect and its group are named.
    Suspect,
};

// A reading the finder suspects, or one it cannot tell from the suspect.
struct SuspectReading {
    // The observation's place in the plot's network.
    std::size_t observation = 0;
    PlotObservation taped;
    double read = 0.0; // metres
    // ∇̂, metres, as true value minus reading: the length the other lengths
    // give it, adjusted without it, minus the reading. (The w-test's own ∇̂
    // is one linear step from the adjustment that holds the reading; a slip
    // of a metre in a partial length of five bends the plot too far for that
    // step to land near the slip.)
    double estimatedError = 0.0;
    // σ(∇̂) of the w-test.
    double estimatedErrorUncertainty = 0.0;
    // ρ of its w-test with the suspect's; 1 for the suspect.
    double correlation = 0.0;
    // Set where the estimated error is a likely slip.
    std::optional<Misreading> slip;
};

// One test of the lengths, with the suspects of the rounds before left out.
struct FinderRound {
    FinderVerdict verdict = FinderVerdict::Consistent;
    // For a Suspect: the group the measurements cannot tell apart. Members
    // with a likely slip first, nearest to their slip first; then the
    // suspect (the largest |w|) and the others by |ρ|.
    std::vector<SuspectReading> group;
};

// Baarda's data snooping on the plot, one misreading at a time: at most
// maxSnoopingRounds rounds, each after leaving out the suspect before.
struct MisreadingSearch {
    std::vector<FinderRound> rounds;

    // A second round still finds a suspect or misfit.
    bool MoreThanOneWrong() const;
};

// The finder's reading of a snooping of the plot's network. A round whose
// adjustment failed ends the search.
MisreadingSearch FindMisreadings(const PlotNetwork& plot, const adjustment::Snooping& snooping);

} // namespace accuracy
