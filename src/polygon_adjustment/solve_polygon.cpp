#include "polygon_adjustment/solve_polygon.h"

#include "adjustment/adjust_network.h"
#include "adjustment/data_snooping.h"
#include "polygon/framework.h"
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
    outcome.start = polygon::FindStartValues(set);
    if (outcome.start->shape) {
        const PolygonNetwork network(set, outcome.start->shape->positions, tape);
        // The window names the suspect of this one adjustment; adjusting
        // again without it would add nothing that it shows.
        const adjustment::AdjustmentOutcome result = adjustment::AdjustNetwork(network.Network());
        if (const auto* adjusted = std::get_if<adjustment::AdjustedNetwork>(&result)) {
            // Regular normal equations at the adjusted places mean the
            // lengths fix the shape there, and so at generic places too,
            // where the rigidity matrix's rank is never lower: no need to
            // ask the rank again, the costliest step for a large plot.
            const std::size_t points = polygon::FrameworkPointCount(set);
            outcome.rigidity = polygon::Rigidity{2 * points - 3, 2 * points - 3, std::nullopt};
            outcome.solution =
                SolutionOf(set, network, *adjusted, adjustment::FindSuspect(*adjusted), tape);
            return outcome;
        }
        outcome.failure = std::get<adjustment::AdjustmentFailure>(result);
    }
    outcome.rigidity = polygon::AssessRigidity(set);
    // Where the lengths do not fix the shape, that is the answer, not the
    // adjustment's failure.
    if (!outcome.rigidity->IsFixed())
        outcome.failure.reset();
    return outcome;
}

} // namespace polygon_adjustment
