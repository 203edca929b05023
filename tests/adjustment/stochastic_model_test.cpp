/*
 * Checks the stochastic model of distance observations against a dense covariance built entry by
 * entry. Each observation has an independent part on the diagonal and a shared part that couples
 * every pair. Multiplying by the model, by its inverse and taking single inverse columns must each
 * agree with plain matrix algebra on five mixed observations.
 */
#include "adjustment/stochastic_model.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

namespace adjustment {
namespace {

// Five observations with independent parts of 1 to 3 cm and a shared part
// of a few millimetres, one of them without any.
std::vector<DistanceObservation> FiveObservations()
{
    const double independent[] = {0.010, 0.020, 0.015, 0.030, 0.012};
    // The third entry has no shared part, so its row and column of s·sᵀ are zero.
    const double shared[] = {0.004, 0.002, 0.0, 0.006, 0.003};
    std::vector<DistanceObservation> observations;
    for (std::size_t i = 0; i < 5; ++i)
        observations.push_back({{0}, {1}, 10.0, {independent[i], shared[i]}});
    return observations;
}

Eigen::MatrixXd DenseCovariance(const std::vector<DistanceObservation>& observations)
{
    const auto m = static_cast<Eigen::Index>(observations.size());
    Eigen::MatrixXd covariance(m, m);
    for (Eigen::Index i = 0; i < m; ++i)
        for (Eigen::Index j = 0; j < m; ++j) {
            const ObservationUncertainty& a = observations[static_cast<std::size_t>(i)].uncertainty;
            const ObservationUncertainty& b = observations[static_cast<std::size_t>(j)].uncertainty;
            // Entry (i, j) is sᵢ·sⱼ, plus σᵢ² on the diagonal. For example, (0, 0) = 0.004² +
            // 0.010² = 1.16e-4 and (0, 1) = 0.004·0.002 = 8e-6.
            covariance(i, j) = a.shared * b.shared + (i == j ? a.independent * a.independent : 0.0);
        }
    return covariance;
}

TEST(StochasticModel, AppliesAndInvertsAsTheDenseCovariance)
{
    const std::vector<DistanceObservation> observations = FiveObservations();
    const StochasticModel model(observations);
    const Eigen::MatrixXd covariance = DenseCovariance(observations);
    const Eigen::MatrixXd inverse = covariance.inverse();
    const Eigen::VectorXd v{{0.3, -1.2, 2.5, 0.7, -0.4}};

    // The covariance's entries are of order 1e-4, so an absolute bound of 1e-15 is tight. The
    // inverse's entries are large, so its checks use a bound relative to the exact product.
    EXPECT_LT((model.Apply(v) - covariance * v).norm(), 1e-15);
    EXPECT_LT((model.ApplyInverse(v) - inverse * v).norm(), 1e-9 * (inverse * v).norm());
    // Each column is compared by itself, and the failure message names the column.
    for (Eigen::Index i = 0; i < 5; ++i)
        EXPECT_LT((model.InverseColumn(i) - inverse.col(i)).norm(), 1e-9 * inverse.col(i).norm())
            << "column " << i;
}

} // namespace
} // namespace adjustment
