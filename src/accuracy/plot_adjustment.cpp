/*
 * Turns an adjusted network into the plot's figures. It gives each taped length as the adjusted
 * distance between its end nodes, the corner polygon's area and the corner angle in degrees. Each
 * observation gets its residual and, where it is tested, its w-test and how far the area moves
 * under its minimal detectable bias.
 */
#include "accuracy/plot_adjustment.h"

#include "adjustment/network_function.h"

#include <numbers>
#include <stdexcept>

namespace accuracy {
namespace {

// Scales value and uncertainty alike, here from radians to degrees.
Estimate EstimateOf(const adjustment::Estimate& e, double scale = 1.0)
{
    return {e.value * scale, e.standardUncertainty * scale};
}

} // namespace

const Estimate& PlotAdjustment::Length(TapedLength length) const
{
    for (const AdjustedLength& adjusted : lengths)
        if (adjusted.length == length)
            return adjusted.estimate;
    // Reached only for a length outside lengths, which DescribeAdjustedPlot fills with every entry
    // of allTapedLengths.
    throw std::logic_error("every length of the plot is adjusted");
}

PlotAdjustment DescribeAdjustedPlot(const PlotNetwork& plot,
                                    const adjustment::AdjustedNetwork& adjusted)
{
    PlotAdjustment result;
    for (TapedLength length : allTapedLengths) {
        const auto [first, second] = plot.EndsOf(length);
        result.lengths.push_back({length, EstimateOf(adjusted.Distance(first, second))});
    }
    const std::vector<adjustment::NodeId> corners = plot.Corners();
    result.area = EstimateOf(adjusted.Area(corners));
    // The angle at corners[0] between the directions to corners[1] and corners[3].
    result.angleDegrees = EstimateOf(adjusted.Angle(plot.corners[0], plot.corners[1], plot.corners[3]),
                                     180.0 / std::numbers::pi);
    result.redundancy = adjusted.Redundancy();
    result.global = adjusted.Global();

    const std::vector<std::optional<double>> areaEffects = adjusted.EffectsOfDetectableBiases(
        adjustment::PolygonArea(adjusted.Positions(), corners));
    const std::vector<adjustment::AdjustedObservation>& observations = adjusted.Observations();
    for (std::size_t i = 0; i < observations.size(); ++i) {
        const adjustment::AdjustedObservation& o = observations[i];
        TestedObservation tested{plot.observations.at(i), o.observed, o.adjusted, o.residual,
                                 o.reliability.redundancy, std::nullopt};
        if (o.test)
            tested.check = ObservationCheck{o.test->w, -o.test->estimatedError,
                                            o.test->estimatedErrorDeviation,
                                            o.test->minimalDetectableBias,
                                            areaEffects.at(i).value_or(0.0)};
        result.observations.push_back(tested);
    }
    return result;
}

} // namespace accuracy
