#include "accuracy/area_advice.h"


namespace accuracy {

Advice AdviseOnArea(const PropagatedFigures& figures, const std::optional<MeasurementPlan>& plan)
{
    if (!figures.contributions.empty() && !figures.contributions.front().reading)
        return {AdviceKind::BetterTapeClass, std::nullopt};
    // The plan ranks by what finds misreadings, and puts the diagonals
    // beside it; the advice on the area is about the seven readings: the one
    // to repeat, or the corner triangle, whichever leaves the area the
    // smallest uncertainty.
    std::optional<PlannedEffort> best;
    if (plan)
        for (const PlannedEffort& effort : plan->efforts)
            if (effort.kind != EffortKind::MeasureDiagonal &&
                (!effort.length || std::holds_alternative<geometry::Reading>(*effort.length)) &&
                (!best || effort.areaUncertainty < best->areaUncertainty))
                best = effort;
    if (best && best->kind == EffortKind::DoublePartialLengths)
        return {AdviceKind::LongerPartialLengths, std::nullopt};
    if (best)
        return {AdviceKind::RemeasureReading, std::get<geometry::Reading>(*best->length)};
    return {AdviceKind::RemeasureReading,
            figures.contributions.empty() ? std::nullopt : figures.contributions.front().reading};
}

} // namespace accuracy
