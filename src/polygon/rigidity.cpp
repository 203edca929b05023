#include "polygon/rigidity.h"

#include "polygon/framework.h"
#include "polygon/generic_positions.h"
#include "polygon/rigidity_matrix.h"
#include "polygon/unmeasured_pairs.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseQR>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace polygon {

namespace {

// Below this, relative to the largest column, a column of the rigidity
// matrix counts as dependent on those before it. The rows are free of units
// and the positions random in the unit square, so independent columns stay
// many orders of magnitude above it, and dependent ones keep only rounding.
constexpr double dependentColumn = 1e-9;
// A length raises the rank where its row meets a flex of the framework by
// more than this, relative to both their sizes.
constexpr double meetsFlex = 1e-8;

using Qr = Eigen::SparseQR<Eigen::SparseMatrix<double>, Eigen::COLAMDOrdering<int>>;

// The flexes of the framework: the vectors the rigidity matrix sends to zero,
// the rigid motions among them, one per column.
Eigen::MatrixXd Flexes(const Qr& qr, Eigen::Index columns)
{
    const Eigen::Index rank = qr.rank();
    const Eigen::Index free = columns - rank;
    const Eigen::SparseMatrix<double> r = qr.matrixR();
    Eigen::MatrixXd upper = r.block(0, rank, rank, free).toDense();
    const Eigen::SparseMatrix<double> triangle = r.topLeftCorner(rank, rank);
    triangle.triangularView<Eigen::Upper>().solveInPlace(upper);
    Eigen::MatrixXd permuted(columns, free);
    permuted.topRows(rank) = -upper;
    permuted.bottomRows(free).setIdentity();
    return qr.colsPermutation() * permuted;
}

bool RaisesRank(const Eigen::SparseVector<double>& row, const Eigen::MatrixXd& flexes)
{
    const double rowNorm = row.norm();
    if (!(rowNorm > 0.0))
        return false;
    for (Eigen::Index k = 0; k < flexes.cols(); ++k) {
        const double along = std::fabs(row.dot(flexes.col(k)));
        if (along > meetsFlex * rowNorm * flexes.col(k).norm())
            return true;
    }
    return false;
}

} // namespace

Rigidity AssessRigidity(const PolygonSet& set)
{
    const Framework framework = FrameworkOf(set);
    const std::vector<Point> positions = GenericPositions(framework);
    const Eigen::SparseMatrix<double> matrix = RigidityMatrixAt(framework, positions);

    Rigidity rigidity;
    rigidity.neededLengths = 2 * framework.pointCount - 3;
    Eigen::MatrixXd flexes = Eigen::MatrixXd::Identity(matrix.cols(), matrix.cols());
    if (matrix.rows() > 0) {
        double largestColumn = 0.0;
        for (Eigen::Index column = 0; column < matrix.cols(); ++column)
            largestColumn = std::max(largestColumn, matrix.col(column).norm());
        Qr qr;
        qr.setPivotThreshold(dependentColumn * largestColumn);
        qr.compute(matrix);
        rigidity.independentLengths = static_cast<std::size_t>(qr.rank());
        if (rigidity.IsFixed())
            return rigidity;
        flexes = Flexes(qr, matrix.cols());
    }
    for (const auto& [a, b] : UnmeasuredPairsInOrder(set)) {
        if (RaisesRank(BarRow(2 * framework.pointCount, a, b, positions), flexes)) {
            rigidity.suggestedLength = std::pair{a, b};
            break;
        }
    }
    return rigidity;
}

} // namespace polygon
