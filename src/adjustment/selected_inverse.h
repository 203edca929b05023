#pragma once

#include "adjustment/sparse_normal_matrix.h"

#include <Eigen/Core>

#include <vector>

namespace adjustment {

// The entries of a sparse symmetric matrix's inverse where its factor L
// has entries (Takahashi's recurrence), from P·N·Pᵀ = L·D·Lᵀ: every entry
// that a quadratic form of a row of the design needs, since two unknowns of
// one observation meet in N and so in L, at the cost of about one more
// factorization instead of a solve per observation.
class SelectedInverse {
public:
    explicit SelectedInverse(const SparseNormalMatrix& normal);

    // (N⁻¹)ᵢⱼ for two unknowns i and j that meet in N (or i = j).
    double At(Eigen::Index i, Eigen::Index j) const;

private:
    // The entry in the factor's order: row > column, or on the diagonal.
    double InFactorOrder(Eigen::Index row, Eigen::Index column) const;

    const Eigen::SparseMatrix<double>& factor_; // L, strictly lower, by column
    Eigen::VectorXi permutation_;               // unknown i is row permutation_[i] of L
    Eigen::VectorXd diagonal_;
    // The inverse below the diagonal, on L's pattern, in L's order.
    std::vector<double> belowDiagonal_;
};

} // namespace adjustment
