#include "adjustment/selected_inverse.h"

#include <algorithm>
#include <vector>

namespace adjustment {

SelectedInverse::SelectedInverse(const SparseNormalMatrix& normal)
    : factor_(normal.Factor().matrixL().nestedExpression()), permutation_(normal.Order().indices()),
      diagonal_(normal.Factor().vectorD().size()),
      belowDiagonal_(static_cast<std::size_t>(factor_.nonZeros()))
{
    // Z = N⁻¹ in the factor's order satisfies Z = D⁻¹·L⁻¹ + (I − Lᵀ)·Z; column
    // by column from the last, each entry of column j on L's pattern needs
    // only entries of later columns on that pattern:
    //   Zᵢⱼ = −Σₖ Lₖⱼ·Zᵢₖ,  Zⱼⱼ = 1/dⱼ − Σₖ Lₖⱼ·Zₖⱼ,  k over L's column j.
    // Where rows i < k of column j meet in L, column i holds row k too, and
    // every column's rows ascend: so each Zᵢₖ is found by walking columns
    // forward, not by a search.
    const Eigen::VectorXd& d = normal.Factor().vectorD();
    const int* starts = factor_.outerIndexPtr();
    const int* rows = factor_.innerIndexPtr();
    const double* values = factor_.valuePtr();
    // For each entry k of column j, where the walk down column k stands.
    std::vector<int> walks;
    for (Eigen::Index j = factor_.cols() - 1; j >= 0; --j) {
        const int begin = starts[j];
        const int end = starts[j + 1];
        walks.clear();
        for (int k = begin; k < end; ++k)
            walks.push_back(starts[rows[k]]);
        double diagonal = 1.0 / d[j];
        for (int p = begin; p < end; ++p) {
            double sum = 0.0;
            int across = starts[rows[p]];
            for (int q = begin; q < end; ++q) {
                double z = diagonal_[rows[p]];
                if (q < p) {
                    int& walk = walks[static_cast<std::size_t>(q - begin)];
                    while (rows[walk] != rows[p])
                        ++walk;
                    z = belowDiagonal_[static_cast<std::size_t>(walk)];
                } else if (q > p) {
                    while (rows[across] != rows[q])
                        ++across;
                    z = belowDiagonal_[static_cast<std::size_t>(across)];
                }
                sum += values[q] * z;
            }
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
