#include "accuracy/misreading_finder.h"

#include <algorithm>
#include <cmath>

namespace accuracy {
namespace {

// ∇̂ as true value minus reading, from the lengths without this one adjusted
// to convergence (the w-test's own where they give none). The suspects of
// earlier rounds stay out.
double EstimatedError(const adjustment::Network& network,
                      std::vector<adjustment::ObservationId> leftOut,
                      const adjustment::GroupMember& member)
{
    const adjustment::DistanceObservation& observation = network.ObservationAt(member.observation);
    leftOut.push_back(member.observation);
    std::sort(leftOut.rbegin(), leftOut.rend());
    adjustment::Network remaining = network;
    for (adjustment::ObservationId id : leftOut)
        remaining = remaining.Without(id);
    const adjustment::AdjustmentOutcome others = adjustment::AdjustNetwork(remaining);
    if (const auto* adjusted = std::get_if<adjustment::AdjustedNetwork>(&others)) {
        const adjustment::Position a = adjusted->Positions()[observation.first.index];
        const adjustment::Position b = adjusted->Positions()[observation.second.index];
        return std::hypot(b.x - a.x, b.y - a.y) - observation.observed;
    }
    // The library counts the error as reading minus true value.
    return -member.test.estimatedError;
}

std::vector<SuspectReading> GroupOf(const PlotNetwork& plot, const adjustment::SnoopingRound& round)
{
    const adjustment::Suspect& suspect = *round.suspect;
    std::vector<SuspectReading> group;
    for (const adjustment::GroupMember& member : suspect.group) {
        const std::size_t i = member.observation.index;
        const double read = plot.network.Observations().at(i).observed;
        const double error = EstimatedError(plot.network, round.leftOut, member);
        const double deviation = member.test.estimatedErrorDeviation;
        group.push_back({i, plot.observations.at(i), read, error, deviation, member.correlation,
                         LikelyMisreading(read, error, deviation)});
    }
    // The suspect comes first in the library's group, then by |ρ|: a stable
    // sort keeps that order behind the likely slips.
    std::stable_sort(group.begin(), group.end(), [](const SuspectReading& a, const SuspectReading& b) {
        if (a.slip.has_value() != b.slip.has_value())
            return a.slip.has_value();
        return a.slip && a.slip->distanceInDeviations < b.slip->distanceInDeviations;
    });
    return group;
}

} // namespace

bool MisreadingSearch::MoreThanOneWrong() const
{
    return rounds.size() > 1 && rounds[1].verdict != FinderVerdict::Consistent;
}

MisreadingSearch FindMisreadings(const PlotNetwork& plot, const adjustment::Snooping& snooping)
{
    MisreadingSearch search;
    for (const adjustment::SnoopingRound& round : snooping.rounds) {
        const auto* adjusted = std::get_if<adjustment::AdjustedNetwork>(&round.outcome);
        if (!adjusted)
            break;
        FinderRound found;
        if (round.suspect) {
            found.verdict = FinderVerdict::Suspect;
            found.group = GroupOf(plot, round);
        } else if (adjusted->Global() && !adjusted->Global()->Passes()) {
            found.verdict = FinderVerdict::NobodyToName;
        }
        search.rounds.push_back(std::move(found));
    }
    return search;
}

} // namespace accuracy
