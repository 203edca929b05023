/*
 * Builds a figure's variance from its derivatives: each reading's independent tape error adds its
 * own squared term, while the shared errors are summed with their signs and squared once in Total,
 * so they can add up or cancel.
 */
#include "geometry/variance_budget.h"

#include "geometry/reading.h"

namespace geometry {

Extended VarianceBudget::Total() const
{
    Extended total = sharedSum * sharedSum;
    for (Extended variance : independent)
        total += variance;
    return total;
}

Extended SignedSharedError(double length, const TapeModel& tape)
{
    const Extended shared = tape.UncertaintyOf(length).shared;
    // A negative reading takes the shared error negated.
    return length < 0.0 ? -shared : shared;
}

VarianceBudget BudgetOf(const std::array<Extended, 7>& byReading, const Measurements& m,
                        const TapeModel& tape)
{
    VarianceBudget budget;
    for (std::size_t i = 0; i < allReadings.size(); ++i) {
        const double length = LengthOf(m, allReadings[i]);
        const Extended independent = byReading[i] * tape.UncertaintyOf(length).independent;
        budget.independent[i] = independent * independent;
        budget.sharedSum += byReading[i] * SignedSharedError(length, tape);
    }
    return budget;
}

} // namespace geometry
