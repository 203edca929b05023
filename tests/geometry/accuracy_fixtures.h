#pragma once

#include "geometry/measurements.h"
#include "geometry/tape_model.h"
#include "geometry/uncertainty_propagation.h"

#include <gtest/gtest.h>

#include <variant>

namespace geometry {

// Lengths in the order of the input tab: L, R, T, B, p, u, q.
inline Measurements Plot(double L, double R, double T, double B, double p, double u, double q)
{
    return Measurements{L, R, T, B, p, u, q};
}

// The program's start values: the worked example.
inline const Measurements startValues = Plot(20, 20, 20, 20, 10, 10, 14.14);
// No two lengths alike, so no reading stands in for another by symmetry.
inline const Measurements asymmetric = Plot(22, 17, 24, 19, 5, 4, 6);
// "unbekannt" counts as class III; a centimetre for laying and reading.
inline const TapeModel unknownTape{TapeClass::Unknown, 0.01};

// The figures of a set that has them; a reason fails the test.
inline PropagatedFigures Propagated(const Measurements& m, const TapeModel& tape)
{
    auto result = PropagateUncertainty(m, tape);
    EXPECT_TRUE(std::holds_alternative<PropagatedFigures>(result));
    return std::holds_alternative<PropagatedFigures>(result) ? std::get<PropagatedFigures>(result)
                                                             : PropagatedFigures{};
}

} // namespace geometry
