#include "polygon_adjustment/solve_polygon.h"

#include "adjustment/data_snooping.h"
#include "polygon/stiffness.h"
#include "polygon_adjustment/check_length.h"
#include "polygon_adjustment/polygon_network.h"

#include <variant>

namespace polygon_adjustment {

namespace {

std::vector<polygon::Point> PointsOf(const std::vector<adjustment::Position>& positions)
{
    std::vector<polygon::Point> points;
    points.reserve(positions.size());
    for (const adjustment::Position& position : positions)
        points.push_back({position.x, position.y});
    return points;
}

PolygonSolution SolutionOf(const polygon::PolygonSet& set, const PolygonNetwork& network,
                           const adjustment::AdjustedNetwork& adjusted,
                           const std::optional<adjustment::Suspect>& suspect,
                           const accuracy::TapeModel& tape)
{
    PolygonSolution solution;
    solution.positions = PointsOf(adjusted.Positions());
    solution.area = adjusted.Area(network.Corners());
    solution.redundancy = adjusted.Redundancy();
    solution.global = adjusted.Global();
    for (std::size_t i = 0; i < adjusted.Observations().size(); ++i)
        solution.measurements.push_back({network.Sources()[i], adjusted.Observations()[i]});
    if (suspect) {
        SuspectMeasurement named;
        for (const adjustment::GroupMember& member : suspect->group)
            named.group.push_back(member.observation.index);
        solution.suspect = named;
    }
    solution.stiffness = polygon::StiffnessAt(set, solution.positions);
    if (solution.redundancy == 0)
        solution.checkLength = CheckLength(set, solution.positions, tape);
    return solution;
}

} // namespace

PolygonOutcome SolvePolygon(const polygon::PolygonSet& set, const accuracy::TapeModel& tape)
{
    PolygonOutcome outcome;
    outcome.setProblems = polygon::FindSetProblems(set);
    if (!outcome.setProblems.empty())
        return outcome;
    outcome.rigidity = polygon::AssessRigidity(set);
    outcome.start = polygon::FindStartValues(set);
    if (!outcome.rigidity->IsFixed() || !outcome.start->shape)
        return outcome;

    const PolygonNetwork network(set, outcome.start->shape->positions, tape);
    const adjustment::Snooping snooping = adjustment::SnoopForBlunders(network.Network());
    const adjustment::SnoopingRound& first = snooping.rounds.front();
    if (const auto* failure = std::get_if<adjustment::AdjustmentFailure>(&first.outcome)) {
        outcome.failure = *failure;
        return outcome;
    }
    outcome.solution = SolutionOf(set, network, std::get<adjustment::AdjustedNetwork>(first.outcome),
                                  first.suspect, tape);
    return outcome;
}

} // namespace polygon_adjustment
