/*
 * Builds one figure's variance budget from its derivatives by the seven readings. Each reading's
 * independent error is squared on its own. The shared tape error, signed by the reading's
 * direction, is summed over the readings first and squared only in Total.
 */
#include "accuracy/variance_budget.h"

#include "geometry/reading.h"

namespace accuracy {

geometry::Extended VarianceBudget::Total() const
{
    geometry::Extended total = sharedSum * sharedSum;
    for (geometry::Extended variance : independent)
        total += variance;
    return total;
}

geometry::Extended SignedSharedError(double length, const TapeModel& tape)
{
    const geometry::Extended shared = tape.UncertaintyOf(length).shared;
    // A negative length flips the sign, so the shared error follows the reading's direction.
    return length < 0.0 ? -shared : shared;
}

VarianceBudget BudgetOf(const std::array<geometry::Extended, 7>& byReading,
                        const geometry::Measurements& m, const TapeModel& tape)
{
    VarianceBudget budget;
    for (std::size_t i = 0; i < geometry::allReadings.size(); ++i) {
        const double length = geometry::LengthOf(m, geometry::allReadings[i]);
        const geometry::Extended independent =
            byReading[i] * tape.UncertaintyOf(length).independent;
        // For example, a derivative of 2 and an independent error of 0.003 m give 0.006, stored as
        // 3.6e-5.
        budget.independent[i] = independent * independent;
        // This sum is signed: derivatives of +1 and −1 with equal shared errors add to 0.
        budget.sharedSum += byReading[i] * SignedSharedError(length, tape);
    }
    return budget;
}

} // namespace accuracy
