#pragma once

#include "accuracy/tape_model.h"
#include "accuracy/uncertainty_propagation.h"
#include "geometry/measurements.h"

#include <gtest/gtest.h>

#include <variant>

namespace accuracy {

// Lengths in the order of the input tab: L, R, T, B, p, u, q.
inline geometry::Measurements Plot(double L, double R, double T, double B, double p, double u,
                                   double q)
{
    return geometry::Measurements{L, R, T, B, p, u, q};
}

// The program's start values: the worked example.
inline const geometry::Measurements startValues = Plot(20, 20, 20, 20, 10, 10, 14.14);
// No two lengths alike, so no reading stands in for another by symmetry.
inline const geometry::Measurements asymmetric = Plot(22, 17, 24, 19, 5, 4, 6);
// "unbekannt" counts as class III; a centimetre for laying and reading.
inline const TapeModel unknownTape{TapeClass::Unknown, 0.01};

// The figures of a set that has them; a reason fails the test.
inline PropagatedFigures Propagated(const geometry::Measurements& m, const TapeModel& tape)
{
    auto result = PropagateUncertainty(m, tape);
    EXPECT_TRUE(std::holds_alternative<PropagatedFigures>(result));
    return std::holds_alternative<PropagatedFigures>(result) ? std::get<PropagatedFigures>(result)
                                                             : PropagatedFigures{};
}

} // namespace accuracy
