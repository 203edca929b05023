/*
 * Holds Qy as D and s. The constructor precomputes D⁻¹·s and 1 + sᵀ·D⁻¹·s, which Apply,
 * ApplyInverse and InverseColumn reuse.
 */
#include "adjustment/stochastic_model.h"

namespace adjustment {

StochasticModel::StochasticModel(const std::vector<DistanceObservation>& observations)
    : independentVariances_(static_cast<Eigen::Index>(observations.size())),
      shared_(static_cast<Eigen::Index>(observations.size()))
{
    for (Eigen::Index i = 0; i < independentVariances_.size(); ++i) {
        const ObservationUncertainty& u = observations[static_cast<std::size_t>(i)].uncertainty;
        // The independent uncertainty is squared into a variance, e.g. 0.003 gives 9e-6; the
        // shared coefficient is kept as given.
        independentVariances_[i] = u.independent * u.independent;
        shared_[i] = u.shared;
    }
    // Every independent variance is divided by here and in ApplyInverse, so each must be nonzero.
    weightedShared_ = shared_.cwiseQuotient(independentVariances_);
    sharedDenominator_ = 1.0 + shared_.dot(weightedShared_);
}

Eigen::VectorXd StochasticModel::Apply(const Eigen::VectorXd& v) const
{
    return independentVariances_.cwiseProduct(v) + shared_ * shared_.dot(v);
}

Eigen::VectorXd StochasticModel::ApplyInverse(const Eigen::VectorXd& v) const
{
    return v.cwiseQuotient(independentVariances_) -
           weightedShared_ * (weightedShared_.dot(v) / sharedDenominator_);
}

Eigen::VectorXd StochasticModel::InverseColumn(Eigen::Index i) const
{
    // Column i of D⁻¹ − D⁻¹·s·sᵀ·D⁻¹/c is the rank-one part scaled by (D⁻¹·s)ᵢ, plus 1/dᵢ on the
    // diagonal.
    Eigen::VectorXd column = weightedShared_ * (-weightedShared_[i] / sharedDenominator_);
    column[i] += 1.0 / independentVariances_[i];
    return column;
}

} // namespace adjustment
