#pragma once

#include "adjustment/network.h"

#include <Eigen/Core>

#include <vector>

namespace adjustment {

// The covariance of the observations, Qy = D + s·sᵀ: D diagonal (each
// observation's independent variance), s each observation's coefficient of
// the one error they all share. Kept as D and s, never as an m × m matrix,
// so that it costs O(m) to apply and to invert.
class StochasticModel {
public:
    explicit StochasticModel(const std::vector<DistanceObservation>& observations);

    // D, the independent variances.
    const Eigen::VectorXd& IndependentVariances() const { return independentVariances_; }
    // s, the coefficients of the shared error.
    const Eigen::VectorXd& SharedCoefficients() const { return shared_; }
    // D⁻¹·s, used by everything that applies Qy⁻¹.
    const Eigen::VectorXd& WeightedShared() const { return weightedShared_; }
    // 1 + sᵀ·D⁻¹·s, the denominator of the Sherman–Morrison formula.
    double SharedDenominator() const { return sharedDenominator_; }

    // Qy·v = D·v + s·(sᵀ·v).
    Eigen::VectorXd Apply(const Eigen::VectorXd& v) const;
    // Qy⁻¹·v by Sherman–Morrison:
    // (D + s·sᵀ)⁻¹ = D⁻¹ − D⁻¹·s·sᵀ·D⁻¹ / (1 + sᵀ·D⁻¹·s).
    Eigen::VectorXd ApplyInverse(const Eigen::VectorXd& v) const;
    // Qy⁻¹·eᵢ, the column of observation i, without a unit vector.
    Eigen::VectorXd InverseColumn(Eigen::Index i) const;

private:
    Eigen::VectorXd independentVariances_;
    Eigen::VectorXd shared_;
    Eigen::VectorXd weightedShared_;
    double sharedDenominator_ = 1.0;
};

} // namespace adjustment
