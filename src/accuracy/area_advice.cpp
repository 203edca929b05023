#include "accuracy/area_advice.h"

namespace accuracy {

Advice AdviseOnArea(const PropagatedFigures& figures, const std::vector<PlannedEffort>& plan)
{
    if (!figures.contributions.empty() && !figures.contributions.front().reading)
        return {AdviceKind::BetterTapeClass, std::nullopt};
    if (!plan.empty() && plan.front().kind == EffortKind::DoublePartialLengths)
        return {AdviceKind::LongerPartialLengths, std::nullopt};
    if (!plan.empty())
        return {AdviceKind::RemeasureReading, plan.front().reading};
    return {AdviceKind::RemeasureReading,
            figures.contributions.empty() ? std::nullopt : figures.contributions.front().reading};
}

} // namespace accuracy
