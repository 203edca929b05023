/*
 * Builds and factorizes N₀ = Aᵀ·D⁻¹·A of a linearized network, dense up to largestDense unknowns
 * and sparse above that. It then folds the shared error in through p and κ, so that solves and
 * quadratic forms of N⁻¹ need only N₀'s factorization. Objects come only from Factorize, which
 * rejects a factorization whose smallest pivot is not clearly above zero. Solve and
 * QuadraticFormsOfInverse each add the rank-one term to what N₀ alone gives. The sparse path can
 * reuse a SparseNormalMatrix from an earlier linearization, handed back through ReleaseSparse.
 */
#include "adjustment/normal_equations.h"

#include "adjustment/selected_inverse.h"

namespace adjustment {
namespace {

// Below this share of the largest pivot, a pivot of N₀ counts as zero: the
// network can move without changing its observations (it is not rigid), and
// a solution would be rounding noise.
constexpr double smallestPivotShare = 1e-12;

// N₀ = Aᵀ·D⁻¹·A = Σᵢ aᵢ·aᵢᵀ/dᵢ, dense and whole, summed row by row: each
// observation touches a handful of unknowns.
Eigen::MatrixXd DenseIndependentNormalMatrix(const DesignMatrix& design,
                                             const StochasticModel& model)
{
    // Both triangles get filled, since each pair of columns in a row is visited in both orders.
    Eigen::MatrixXd normal = Eigen::MatrixXd::Zero(design.cols(), design.cols());
    for (Eigen::Index row = 0; row < design.rows(); ++row) {
        // Only the independent part D of Qy weights N₀; the shared error is added later through p
        // and κ.
        const double weight = 1.0 / model.IndependentVariances()[row];
        for (DesignMatrix::InnerIterator j(design, row); j; ++j)
            for (DesignMatrix::InnerIterator k(design, row); k; ++k)
                normal(k.col(), j.col()) += j.value() * k.value() * weight;
    }
    return normal;
}

bool PivotsAreClearOfZero(const Eigen::VectorXd& pivots)
{
    // No unknowns passes. Otherwise the smallest pivot must exceed 1e-12 times the largest
    // magnitude: pivots (4, 2, 3e-12) fail because 3e-12 is not above 4e-12. A negative or zero
    // pivot fails too.
    return pivots.size() == 0 ||
           pivots.minCoeff() > smallestPivotShare * pivots.cwiseAbs().maxCoeff();
}

} // namespace

bool NormalEquations::FactorizeSparse(const DesignMatrix& design, const StochasticModel& model,
                                      std::unique_ptr<SparseNormalMatrix> kept)
{
    // A kept matrix brings its order and pattern from an earlier design of the same network;
    // otherwise they are found from this design.
    sparse_ = kept ? std::move(kept) : SparseNormalMatrix::ForPattern(design);
    // D is in the permuted order, which does not matter for the pivot check's minimum and maximum.
    return sparse_->Factorize(design, model.IndependentVariances()) &&
           PivotsAreClearOfZero(sparse_->Factor().vectorD());
}

bool NormalEquations::FactorizeDense(const DesignMatrix& design, const StochasticModel& model)
{
    dense_.emplace(DenseIndependentNormalMatrix(design, model));
    return dense_->info() == Eigen::Success && PivotsAreClearOfZero(dense_->vectorD());
}

std::optional<NormalEquations> NormalEquations::Factorize(const DesignMatrix& design,
                                                          const StochasticModel& model,
                                                          std::unique_ptr<SparseNormalMatrix> kept)
{
    NormalEquations equations;
    // The path depends only on the number of unknowns, so every linearization of one network takes
    // the same path. On the dense path `kept` is not used.
    const bool regular = design.cols() <= largestDense
                             ? equations.FactorizeDense(design, model)
                             : equations.FactorizeSparse(design, model, std::move(kept));
    if (!regular)
        return std::nullopt;

    // g = Aᵀ·D⁻¹·s, then p = N₀⁻¹·g. Both are fixed for this linearization and reused by every
    // solve.
    equations.sharedGradient_ = design.transpose() * model.WeightedShared();
    equations.correctionDirection_ = equations.SolveIndependent(equations.sharedGradient_);
    // κ = 1 + sᵀD⁻¹s − gᵀN₀⁻¹g is at least 1: gᵀN₀⁻¹g is the part of
    // sᵀD⁻¹s that the unknowns can take up.
    equations.correctionDenominator_ =
        model.SharedDenominator() - equations.sharedGradient_.dot(equations.correctionDirection_);
    return equations;
}

Eigen::VectorXd NormalEquations::SolveIndependent(const Eigen::VectorXd& b) const
{
    // Exactly one factorization is set, so whether the dense one is present decides.
    return dense_ ? Eigen::VectorXd(dense_->solve(b)) : sparse_->Solve(b);
}

Eigen::VectorXd NormalEquations::Solve(const Eigen::VectorXd& b) const
{
    const Eigen::VectorXd withoutShared = SolveIndependent(b);
    // N⁻¹·b = N₀⁻¹·b + p·(pᵀ·b)/κ: one extra dot product per solve.
    return withoutShared + correctionDirection_ * (correctionDirection_.dot(b) /
                                                   correctionDenominator_);
}

Eigen::VectorXd NormalEquations::QuadraticFormsOfInverse(const DesignMatrix& design) const
{
    Eigen::VectorXd forms = dense_ ? DenseQuadraticForms(design) : SparseQuadraticForms(design);
    for (Eigen::Index row = 0; row < design.rows(); ++row) {
        double alongCorrection = 0.0;
        // aᵀ·p is summed over the row's nonzero coefficients only.
        for (DesignMatrix::InnerIterator it(design, row); it; ++it)
            alongCorrection += it.value() * correctionDirection_[it.col()];
        forms[row] += alongCorrection * alongCorrection / correctionDenominator_;
    }
    return forms;
}

Eigen::VectorXd NormalEquations::DenseQuadraticForms(const DesignMatrix& design) const
{
    Eigen::VectorXd forms(design.rows());
    // Two vectors for all rows: on a small network, allocating them for
    // each row cost more than the arithmetic.
    Eigen::VectorXd a(design.cols());
    Eigen::VectorXd halfSolved(design.cols());
    for (Eigen::Index row = 0; row < design.rows(); ++row) {
        // Cleared for each row, because only this row's entries are written below.
        a.setZero();
        for (DesignMatrix::InnerIterator it(design, row); it; ++it)
            a[it.col()] = it.value();
        // P·a, then L⁻¹ in place. The form is Σ (L⁻¹·P·a)ₖ²/dₖ; for example, halfSolved (2, 1)
        // with D (4, 1) gives 1 + 1 = 2.
        halfSolved = dense_->transpositionsP() * a;
        dense_->matrixL().solveInPlace(halfSolved);
        forms[row] = halfSolved.cwiseAbs2().cwiseQuotient(dense_->vectorD()).sum();
    }
    return forms;
}

Eigen::VectorXd NormalEquations::SparseQuadraticForms(const DesignMatrix& design) const
{
    // The selected inverse is computed once for all rows.
    const SelectedInverse inverse(*sparse_);
    Eigen::VectorXd forms(design.rows());
    for (Eigen::Index row = 0; row < design.rows(); ++row) {
        double form = 0.0;
        // Both orders of each pair are summed, so off-diagonal products count twice, as aᵀ·X·a
        // requires.
        for (DesignMatrix::InnerIterator j(design, row); j; ++j)
            for (DesignMatrix::InnerIterator k(design, row); k; ++k)
                form += j.value() * k.value() * inverse.At(j.col(), k.col());
        forms[row] = form;
    }
    return forms;
}

} // namespace adjustment
