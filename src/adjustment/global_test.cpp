#include "adjustment/global_test.h"

#include "adjustment/testing_parameters.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <array>

namespace adjustment {

double ChiSquaredQuantile(double probability, int degreesOfFreedom)
{
    const boost::math::chi_squared_distribution<double> distribution(degreesOfFreedom);
    return boost::math::quantile(distribution, probability);
}

std::optional<GlobalTest> TestGlobally(double quadraticForm, int redundancy)
{
    if (redundancy <= 0)
        return std::nullopt;
    // The quantile costs as much as a small plot's whole adjustment, and the
    // window asks for the same few on every keystroke.
    constexpr int tabled = 64;
    static const std::array<double, tabled + 1> quantiles = [] {
        std::array<double, tabled + 1> table{};
        for (int degrees = 1; degrees <= tabled; ++degrees)
            table[static_cast<std::size_t>(degrees)] = ChiSquaredQuantile(globalTestLevel, degrees);
        return table;
    }();
    const double critical = redundancy <= tabled
                                ? quantiles[static_cast<std::size_t>(redundancy)]
                                : ChiSquaredQuantile(globalTestLevel, redundancy);
    return GlobalTest{quadraticForm, redundancy, critical};
}

} // namespace adjustment
