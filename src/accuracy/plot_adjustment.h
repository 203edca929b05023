#pragma once

#include "accuracy/estimate.h"
#include "accuracy/plot_network.h"
#include "adjustment/adjusted_network.h"
#include "adjustment/global_test.h"

#include <optional>
#include <vector>

namespace accuracy {

// What the tests say about an observation that the others control.
struct ObservationCheck {
    // Baarda's w-test, positive where the reading seems too long.
    double w = 0.0;
    // ∇̂, metres, as true value minus reading: positive where the reading
    // seems too short.
    double estimatedError = 0.0;
    double estimatedErrorUncertainty = 0.0; // σ(∇̂), metres
    // The smallest error the w-test finds with the power it is set up for,
    // metres.
    double minimalDetectableBias = 0.0;
    // How far the area moves, square metres, where this reading is too long
    // by its minimal detectable bias.
    double areaEffectOfBias = 0.0;
};

// One observation after the adjustment.
struct TestedObservation {
    PlotObservation taped;
    double observed = 0.0;
    double adjusted = 0.0;
    double residual = 0.0;         // observed − adjusted, metres
    double redundancyNumber = 0.0; // rᵢ
    // Empty where nothing else controls it (rᵢ below 0,001): "nicht
    // kontrolliert".
    std::optional<ObservationCheck> check;
};

// A length of the adjusted plot with its uncertainty.
struct AdjustedLength {
    TapedLength length = geometry::Reading::Left;
    Estimate estimate;
};

// The plot after adjusting every taped length together by least squares.
// Uncertainties are from the tape model alone, never scaled by σ̂₀².
struct PlotAdjustment {
    // The nine lengths of allTapedLengths, in that order.
    std::vector<AdjustedLength> lengths;
    Estimate area;         // square metres
    Estimate angleDegrees; // at the bottom-left corner
    // Observations minus unknowns; 0 with the seven readings alone.
    int redundancy = 0;
    // Empty without redundancy.
    std::optional<adjustment::GlobalTest> global;
    // In the network's order.
    std::vector<TestedObservation> observations;

    const Estimate& Length(TapedLength length) const;
};

PlotAdjustment DescribeAdjustedPlot(const PlotNetwork& plot,
                                    const adjustment::AdjustedNetwork& adjusted);

} // namespace accuracy
