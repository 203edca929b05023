#pragma once

#include "accuracy/tape_model.h"
#include "geometry/checked_arithmetic.h"
#include "geometry/measurements.h"

#include <array>

namespace accuracy {

// Where the variance of one figure comes from, in the figure's unit squared.
struct VarianceBudget {
    // (∂f/∂xᵢ · u(xᵢ))² of each reading's independent error, in the order of
    // allReadings.
    std::array<geometry::Extended, 7> independent{};
    // Σ ∂f/∂xᵢ · s(xᵢ) over all readings, for the tape's length error s that
    // they share: it adds up before it is squared.
    geometry::Extended sharedSum = 0.0L;

    geometry::Extended Total() const;
};

// The budget of a figure with these derivatives by the readings.
VarianceBudget BudgetOf(const std::array<geometry::Extended, 7>& byReading,
                        const geometry::Measurements& m, const TapeModel& tape);

// The tape's length error of one reading with its direction: a tape that is
// too long shortens every reading by the same fraction.
geometry::Extended SignedSharedError(double length, const TapeModel& tape);

} // namespace accuracy
