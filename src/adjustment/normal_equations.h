#pragma once

#include "adjustment/design.h"
#include "adjustment/sparse_normal_matrix.h"
#include "adjustment/stochastic_model.h"

#include <Eigen/Cholesky>
#include <Eigen/Core>

#include <memory>
#include <optional>

namespace adjustment {

// N = Aᵀ·Qy⁻¹·A, the normal equations of a linearized network, held so that
// no dense matrix of the size of the network is ever made.
//
// With Qy = D + s·sᵀ, Sherman–Morrison gives
//   N = N₀ − g·gᵀ/c,  N₀ = Aᵀ·D⁻¹·A (sparse),  g = Aᵀ·D⁻¹·s,  c = 1 + sᵀ·D⁻¹·s,
// and once more
//   N⁻¹ = N₀⁻¹ + p·pᵀ/κ,  p = N₀⁻¹·g,  κ = c − gᵀ·p.
// Only N₀ is factorized (sparse LDLᵀ); the shared error costs one more solve.
// A small network's N₀ is factorized dense: for a plot of four corners
// (seven unknowns) the sparse ordering and its bookkeeping cost several
// times the arithmetic.
class NormalEquations {
public:
    using DenseFactorization = Eigen::LDLT<Eigen::MatrixXd>;

    // Up to this many unknowns, N₀ is dense.
    static constexpr Eigen::Index largestDense = 24;

    // Empty when the observations do not fix the unknowns: N is singular, or
    // so near it that its solution would be noise. `kept` is the sparse N₀ of
    // an earlier linearization of the same network: its order, structure
    // and layout hold for every linearization, and finding them is what
    // costs most on small networks.
    static std::optional<NormalEquations> Factorize(
        const DesignMatrix& design, const StochasticModel& model,
        std::unique_ptr<SparseNormalMatrix> kept = nullptr);
    // The sparse N₀, for the next linearization of the same network; empty
    // for a dense one, which has nothing to keep.
    std::unique_ptr<SparseNormalMatrix> ReleaseSparse() && { return std::move(sparse_); }

    // N⁻¹·b.
    Eigen::VectorXd Solve(const Eigen::VectorXd& b) const;
    // aᵀ·N⁻¹·a for every row a of the design: aᵀ·N₀⁻¹·a plus (aᵀ·p)²/κ.
    Eigen::VectorXd QuadraticFormsOfInverse(const DesignMatrix& design) const;
    // g = Aᵀ·D⁻¹·s.
    const Eigen::VectorXd& SharedGradient() const { return sharedGradient_; }

private:
    NormalEquations() = default;

    // aᵀ·N₀⁻¹·a with P·N₀·Pᵀ = L·D·Lᵀ dense: |D^(-1/2)·L⁻¹·P·a|², half a
    // solve per row.
    Eigen::VectorXd DenseQuadraticForms(const DesignMatrix& design) const;
    // The same from the entries of N₀⁻¹ on the pattern of the sparse L, which
    // hold every pair of unknowns that one row touches.
    Eigen::VectorXd SparseQuadraticForms(const DesignMatrix& design) const;
    // N₀⁻¹·b.
    Eigen::VectorXd SolveIndependent(const Eigen::VectorXd& b) const;
    // False where N₀ is singular or nearly so.
    bool FactorizeSparse(const DesignMatrix& design, const StochasticModel& model,
                         std::unique_ptr<SparseNormalMatrix> kept);
    bool FactorizeDense(const DesignMatrix& design, const StochasticModel& model);

    // One of the two.
    std::unique_ptr<SparseNormalMatrix> sparse_;
    std::optional<DenseFactorization> dense_;
    Eigen::VectorXd sharedGradient_;
    Eigen::VectorXd correctionDirection_; // p
    double correctionDenominator_ = 1.0;  // κ
};

} // namespace adjustment
