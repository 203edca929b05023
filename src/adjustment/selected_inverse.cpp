#include "adjustment/selected_inverse.h"

#include <algorithm>

namespace adjustment {

SelectedInverse::SelectedInverse(const SparseNormalMatrix& normal)
    : factor_(normal.Factor().matrixL().nestedExpression()),
      permutation_(normal.Order().indices()),
      diagonal_(normal.Factor().vectorD().size()),
      belowDiagonal_(static_cast<std::size_t>(factor_.nonZeros()))
{
    // Z = N⁻¹ in the factor's order satisfies Z = D⁻¹·L⁻¹ + (I − Lᵀ)·Z; column
    // by column from the last, each entry of column j on L's pattern needs
    // only entries of later columns on that pattern:
    //   Zᵢⱼ = −Σₖ Lₖⱼ·Zᵢₖ,  Zⱼⱼ = 1/dⱼ − Σₖ Lₖⱼ·Zₖⱼ,  k over L's column j.
    const Eigen::VectorXd& d = normal.Factor().vectorD();
    const int* starts = factor_.outerIndexPtr();
    const int* rows = factor_.innerIndexPtr();
    const double* values = factor_.valuePtr();
    for (Eigen::Index j = factor_.cols() - 1; j >= 0; --j) {
        double diagonal = 1.0 / d[j];
        for (int p = starts[j]; p < starts[j + 1]; ++p) {
            double sum = 0.0;
            for (int q = starts[j]; q < starts[j + 1]; ++q)
                sum += values[q] *
                       InFactorOrder(std::max(rows[p], rows[q]), std::min(rows[p], rows[q]));
            belowDiagonal_[static_cast<std::size_t>(p)] = -sum;
            diagonal -= values[p] * -sum;
        }
        diagonal_[j] = diagonal;
    }
}

double SelectedInverse::InFactorOrder(Eigen::Index row, Eigen::Index column) const
{
    if (row == column)
        return diagonal_[column];
    const int* begin = factor_.innerIndexPtr() + factor_.outerIndexPtr()[column];
    const int* end = factor_.innerIndexPtr() + factor_.outerIndexPtr()[column + 1];
    // The factor's rows are in ascending order within each column.
    const int* found = std::lower_bound(begin, end, static_cast<int>(row));
    return belowDiagonal_[static_cast<std::size_t>(found - factor_.innerIndexPtr())];
}

double SelectedInverse::At(Eigen::Index i, Eigen::Index j) const
{
    const Eigen::Index row = permutation_[i];
    const Eigen::Index column = permutation_[j];
    return InFactorOrder(std::max(row, column), std::min(row, column));
}

} // namespace adjustment
