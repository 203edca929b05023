#include "accuracy/misreading_finder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace accuracy {
namespace {

std::optional<std::vector<adjustment::Position>> PlacesOf(
    const adjustment::AdjustmentOutcome& outcome)
{
    if (const auto* adjusted = std::get_if<adjustment::AdjustedNetwork>(&outcome))
        return adjusted->Positions();
    return std::nullopt;
}

// The adjusted places of the lengths without those left out, empty where
// they give none; the snooping's own round where it left out the same
// ones (its next round leaves out this round's suspect), so that no
// adjustment runs twice.
std::optional<std::vector<adjustment::Position>> PlacesWithout(
    const adjustment::Network& network, const adjustment::Snooping& snooping,
    std::vector<adjustment::ObservationId> leftOut)
{
    std::sort(leftOut.rbegin(), leftOut.rend());
    for (const adjustment::SnoopingRound& round : snooping.rounds) {
        std::vector<adjustment::ObservationId> roundLeftOut = round.leftOut;
        std::sort(roundLeftOut.rbegin(), roundLeftOut.rend());
        if (roundLeftOut == leftOut)
            return PlacesOf(round.outcome);
    }
    adjustment::Network remaining = network;
    for (adjustment::ObservationId id : leftOut)
        remaining = remaining.Without(id);
    adjustment::PlacesOutcome places = adjustment::AdjustPlaces(remaining);
    if (auto* adjusted = std::get_if<std::vector<adjustment::Position>>(&places))
        return std::move(*adjusted);
    return std::nullopt;
}

// ∇̂ as true value minus reading, from the lengths without this one adjusted
// to convergence (the w-test's own where they give none). The suspects of
// earlier rounds stay out.
double EstimatedError(const adjustment::Network& network, const adjustment::Snooping& snooping,
                      std::vector<adjustment::ObservationId> leftOut,
                      const adjustment::GroupMember& member)
{
    const adjustment::DistanceObservation& observation = network.ObservationAt(member.observation);
    leftOut.push_back(member.observation);
    if (const auto places = PlacesWithout(network, snooping, std::move(leftOut))) {
        const adjustment::Position a = (*places)[observation.first.index];
        const adjustment::Position b = (*places)[observation.second.index];
        return std::hypot(b.x - a.x, b.y - a.y) - observation.observed;
    }
    // The library counts the error as reading minus true value.
    return -member.test.estimatedError;
}

std::vector<SuspectReading> GroupOf(const PlotNetwork& plot, const adjustment::Snooping& snooping,
                                    const adjustment::SnoopingRound& round)
{
    const adjustment::Suspect& suspect = *round.suspect;
    std::vector<SuspectReading> group;
    for (const adjustment::GroupMember& member : suspect.group) {
        const std::size_t i = member.observation.index;
        const double read = plot.network.Observations().at(i).observed;
        const double error = EstimatedError(plot.network, snooping, round.leftOut, member);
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
            found.group = GroupOf(plot, snooping, round);
        } else if (adjusted->Global() && !adjusted->Global()->Passes()) {
            found.verdict = FinderVerdict::NobodyToName;
        }
        search.rounds.push_back(std::move(found));
    }
    return search;
}

} // namespace accuracy
