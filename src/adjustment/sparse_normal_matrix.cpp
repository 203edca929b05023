#include "adjustment/sparse_normal_matrix.h"

#include <Eigen/OrderingMethods>

#include <algorithm>
#include <cassert>

namespace adjustment {

std::unique_ptr<SparseNormalMatrix> SparseNormalMatrix::ForPattern(const DesignMatrix& design)
{
    return std::unique_ptr<SparseNormalMatrix>(new SparseNormalMatrix(design));
}

SparseNormalMatrix::SparseNormalMatrix(const DesignMatrix& design)
{
    // N₀'s lower triangle, for its pattern: two unknowns meet where one row
    // has both.
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(static_cast<std::size_t>(design.nonZeros()) * 4);
    for (Eigen::Index row = 0; row < design.rows(); ++row)
        for (DesignMatrix::InnerIterator j(design, row); j; ++j)
            for (DesignMatrix::InnerIterator k(design, row); k; ++k)
                if (k.col() >= j.col())
                    entries.emplace_back(k.col(), j.col(), 0.0);
    Eigen::SparseMatrix<double> lower(design.cols(), design.cols());
    lower.setFromTriplets(entries.begin(), entries.end());

    // The order and the layout of the ordered matrix are those Eigen's own
    // ordering gives the factorization, so that its sums run as they did
    // when it ordered N₀ itself.
    const Eigen::SparseMatrix<double> symmetric = lower.selfadjointView<Eigen::Lower>();
    Ordering inverse;
    Eigen::AMDOrdering<int>()(symmetric, inverse);
    order_ = inverse.inverse();
    ordered_.resize(design.cols(), design.cols());
    ordered_.selfadjointView<Eigen::Upper>() =
        lower.selfadjointView<Eigen::Lower>().twistedBy(order_);

    // A column of the ordered matrix is not sorted by row, and short.
    places_.reserve(entries.size());
    const int* starts = ordered_.outerIndexPtr();
    const int* rows = ordered_.innerIndexPtr();
    const int* order = order_.indices().data();
    for (Eigen::Index row = 0; row < design.rows(); ++row)
        for (DesignMatrix::InnerIterator j(design, row); j; ++j)
            for (DesignMatrix::InnerIterator k(design, row); k; ++k)
                if (k.col() >= j.col()) {
                    const int first = order[j.col()];
                    const int second = order[k.col()];
                    const int column = std::max(first, second);
                    const int* found = std::find(rows + starts[column], rows + starts[column + 1],
                                                 std::min(first, second));
                    places_.push_back(static_cast<int>(found - rows));
                }
    factorization_.analyzePattern(ordered_);
}

bool SparseNormalMatrix::Factorize(const DesignMatrix& design, const Eigen::VectorXd& variances)
{
    // N₀ = Σᵢ aᵢ·aᵢᵀ/dᵢ, row by row, each entry summed in the order of the
    // rows.
    double* values = ordered_.valuePtr();
    std::fill(values, values + ordered_.nonZeros(), 0.0);
    auto place = places_.begin();
    for (Eigen::Index row = 0; row < design.rows(); ++row) {
        const double weight = 1.0 / variances[row];
        for (DesignMatrix::InnerIterator j(design, row); j; ++j)
            for (DesignMatrix::InnerIterator k(design, row); k; ++k)
                if (k.col() >= j.col())
                    values[*place++] += j.value() * k.value() * weight;
    }
    assert(place == places_.end());
    factorization_.factorize(ordered_);
    return factorization_.info() == Eigen::Success;
}

Eigen::VectorXd SparseNormalMatrix::Solve(const Eigen::VectorXd& b) const
{
    const Eigen::VectorXd ordered = order_ * b;
    return order_.transpose() * factorization_.solve(ordered);
}

} // namespace adjustment
