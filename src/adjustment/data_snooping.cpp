/*
 * Runs Baarda's data snooping. FindSuspect takes, where the global test fails, the rejecting
 * observation with the largest |w| and gathers those it cannot be told from. SnoopForBlunders
 * adjusts, names a suspect, leaves it out and adjusts again from the last adjusted places. A
 * parallel list maps each observation of the shrinking network back to its number in the input.
 * The suspect and its group are renumbered through that list before they are stored.
 */
#include "adjustment/data_snooping.h"

#include "adjustment/inseparable_observations.h"

#include <cmath>
#include <utility>

namespace adjustment {

std::optional<Suspect> FindSuspect(const AdjustedNetwork& adjusted)
{
    const std::optional<GlobalTest>& global = adjusted.Global();
    // With no global test or a passing one, no observation is named.
    if (!global || global->Passes())
        return std::nullopt;
    const std::vector<AdjustedObservation>& observations = adjusted.Observations();
    std::optional<std::size_t> largest;
    for (std::size_t i = 0; i < observations.size(); ++i) {
        const std::optional<ObservationTest>& test = observations[i].test;
        // Only rejecting tests compete, and the comparison is strict, so among equal |w| the first
        // found wins.
        if (test && test->Rejects() &&
            (!largest || std::abs(test->w) > std::abs(observations[*largest].test->w)))
            largest = i;
    }
    if (!largest)
        return std::nullopt;

    const ObservationId suspect{*largest};
    const std::vector<double> correlations = adjusted.WTestCorrelations(suspect);
    // The suspect itself heads the group with correlation 1.
    Suspect found{suspect, {{suspect, 1.0, *observations[suspect.index].test}}};
    // The correlations are indexed by the adjusted network's numbering, the same numbering the
    // partners carry.
    for (ObservationId partner : InseparableFrom(suspect, correlations))
        found.group.push_back(
            {partner, correlations[partner.index], *observations[partner.index].test});
    return found;
}

Snooping SnoopForBlunders(const Network& network)
{
    Snooping snooping;
    Network remaining = network;
    // The original number of each observation still in `remaining`.
    std::vector<ObservationId> originalIds;
    for (std::size_t i = 0; i < network.Observations().size(); ++i)
        originalIds.push_back(ObservationId{i});
    std::vector<ObservationId> leftOut;

    for (int round = 1; round <= maxSnoopingRounds; ++round) {
        // A failed adjustment leaves the suspect empty, so that round is recorded and the snooping
        // stops.
        SnoopingRound current{leftOut, AdjustNetwork(remaining), std::nullopt};
        if (const auto* adjusted = std::get_if<AdjustedNetwork>(&current.outcome))
            current.suspect = FindSuspect(*adjusted);
        if (!current.suspect) {
            snooping.rounds.push_back(std::move(current));
            break;
        }
        const std::size_t local = current.suspect->observation.index;
        // The local index is kept apart from the renumbered suspect, because it still addresses
        // `remaining` and `originalIds`.
        current.suspect->observation = originalIds[local];
        for (GroupMember& member : current.suspect->group)
            member.observation = originalIds[member.observation.index];
        snooping.rounds.push_back(std::move(current));
        // In the last allowed round, the suspect is named but not left out, and no further
        // adjustment is run.
        if (round == maxSnoopingRounds)
            break;

        // A suspect exists only when the outcome was an AdjustedNetwork, so the std::get on the
        // round just stored holds.
        leftOut.push_back(originalIds[local]);
        // The next adjustment starts where this one ended: leaving one
        // observation out moves the places far less than the start shape
        // lies from them, so it needs fewer rounds.
        remaining =
            remaining.Without(ObservationId{local})
                .StartingAt(std::get<AdjustedNetwork>(snooping.rounds.back().outcome).Positions());
        // The entry is erased only after its last use, so `originalIds` stays aligned with the
        // observations of `remaining`.
        originalIds.erase(originalIds.begin() + static_cast<std::ptrdiff_t>(local));
    }
    return snooping;
}

} // namespace adjustment
