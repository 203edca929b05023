#include "adjustment/normal_equations.h"

namespace adjustment {
namespace {

// Below this share of the largest pivot, a pivot of N₀ counts as zero: the
// network can move without changing its observations (it is not rigid), and
// a solution would be rounding noise.
constexpr double smallestPivotShare = 1e-12;

} // namespace

std::optional<NormalEquations> NormalEquations::Factorize(const DesignMatrix& design,
                                                          const StochasticModel& model)
{
    NormalEquations equations;
    const Eigen::VectorXd inverseVariances = model.IndependentVariances().cwiseInverse();
    const Eigen::SparseMatrix<double> normal =
        design.transpose() * inverseVariances.asDiagonal() * design;
    equations.factorization_ = std::make_unique<Factorization>(normal);
    if (equations.factorization_->info() != Eigen::Success)
        return std::nullopt;
    const Eigen::VectorXd& pivots = equations.factorization_->vectorD();
    if (pivots.size() > 0 &&
        !(pivots.minCoeff() > smallestPivotShare * pivots.cwiseAbs().maxCoeff()))
        return std::nullopt;

    equations.sharedGradient_ = design.transpose() * model.WeightedShared();
    equations.correctionDirection_ = equations.factorization_->solve(equations.sharedGradient_);
    // κ = 1 + sᵀD⁻¹s − gᵀN₀⁻¹g is at least 1: gᵀN₀⁻¹g is the part of
    // sᵀD⁻¹s that the unknowns can take up.
    equations.correctionDenominator_ =
        model.SharedDenominator() - equations.sharedGradient_.dot(equations.correctionDirection_);
    return equations;
}

Eigen::VectorXd NormalEquations::Solve(const Eigen::VectorXd& b) const
{
    const Eigen::VectorXd withoutShared = factorization_->solve(b);
    return withoutShared + correctionDirection_ * (correctionDirection_.dot(b) /
                                                   correctionDenominator_);
}

double NormalEquations::QuadraticFormOfInverse(const DesignMatrix& design, Eigen::Index row) const
{
    Eigen::VectorXd a = Eigen::VectorXd::Zero(design.cols());
    double alongCorrection = 0.0;
    for (DesignMatrix::InnerIterator it(design, row); it; ++it) {
        a[it.col()] = it.value();
        alongCorrection += it.value() * correctionDirection_[it.col()];
    }
    Eigen::VectorXd halfSolved = factorization_->permutationP() * a;
    factorization_->matrixL().solveInPlace(halfSolved);
    const double withoutShared =
        halfSolved.cwiseAbs2().cwiseQuotient(factorization_->vectorD()).sum();
    return withoutShared + alongCorrection * alongCorrection / correctionDenominator_;
}

} // namespace adjustment
