#include "adjustment/sparse_normal_matrix.h"

#include <Eigen/OrderingMethods>

#include <algorithm>
#include <cassert>

namespace adjustment {
namespace {

// Calls visit(row, first, second) for each pair of coefficients of each row
// of the design, first ≤ second, by their places in the design's arrays, in
// the order in which N₀'s entries are summed. A row's columns ascend.
template <typename Visit> void ForEachPair(const DesignMatrix& design, Visit visit)
{
    const int* starts = design.outerIndexPtr();
    for (Eigen::Index row = 0; row < design.rows(); ++row)
        for (int first = starts[row]; first < starts[row + 1]; ++first)
            for (int second = first; second < starts[row + 1]; ++second)
                visit(row, first, second);
}

} // namespace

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
    const int* columns = design.innerIndexPtr();
    ForEachPair(design, [&](Eigen::Index, int first, int second) {
        entries.emplace_back(columns[second], columns[first], 0.0);
    });
    Eigen::SparseMatrix<double> lower(design.cols(), design.cols());
    lower.setFromTriplets(entries.begin(), entries.end());

    // The order and the layout of the ordered matrix are those Eigen's own
    // ordering gives the factorization, so that its sums run as they did
    // when it ordered N₀ itself. Handed the symmetric view, the ordering
    // skips making the pattern symmetric, which it already is.
    Ordering inverse;
    Eigen::AMDOrdering<int>()(lower.selfadjointView<Eigen::Lower>(), inverse);
    order_ = inverse.inverse();
    ordered_.resize(design.cols(), design.cols());
    ordered_.selfadjointView<Eigen::Upper>() =
        lower.selfadjointView<Eigen::Lower>().twistedBy(order_);

    // A column of the ordered matrix is not sorted by row, and short.
    places_.reserve(entries.size());
    const int* starts = ordered_.outerIndexPtr();
    const int* rows = ordered_.innerIndexPtr();
    const int* order = order_.indices().data();
    ForEachPair(design, [&](Eigen::Index, int first, int second) {
        const int j = order[columns[first]];
        const int k = order[columns[second]];
        const int column = std::max(j, k);
        const int* found =
            std::find(rows + starts[column], rows + starts[column + 1], std::min(j, k));
        places_.push_back(static_cast<int>(found - rows));
    });
    factorization_.analyzePattern(ordered_);
}

bool SparseNormalMatrix::Factorize(const DesignMatrix& design, const Eigen::VectorXd& variances)
{
    // N₀ = Σᵢ aᵢ·aᵢᵀ/dᵢ, row by row, each entry summed in the order of the
    // rows.
    double* values = ordered_.valuePtr();
    std::fill(values, values + ordered_.nonZeros(), 0.0);
    const double* coefficients = design.valuePtr();
    const Eigen::VectorXd weights = variances.cwiseInverse();
    auto place = places_.begin();
    ForEachPair(design, [&](Eigen::Index row, int first, int second) {
        values[*place++] += coefficients[first] * coefficients[second] * weights[row];
    });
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
