#include "adjustment/global_test.h"

#include "adjustment/testing_parameters.h"

#include <boost/math/distributions/chi_squared.hpp>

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
    return GlobalTest{quadraticForm, redundancy, ChiSquaredQuantile(globalTestLevel, redundancy)};
}

} // namespace adjustment
