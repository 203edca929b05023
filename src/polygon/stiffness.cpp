#include "polygon/stiffness.h"

#include "polygon/framework.h"
#include "polygon/rigidity_matrix.h"

#include <Eigen/Dense>
#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace polygon {

namespace {

// The most vectors the Krylov basis grows to.
constexpr Eigen::Index maxIterations = 300;
// An estimate has settled when a step changes it by less than this part of
// itself (or of the largest eigenvalue, for one near zero).
constexpr double settledPart = 1e-12;
// The shift that keeps the factorized matrix positive definite while the
// rigid motions make it singular, relative to the largest eigenvalue.
constexpr double shift = 1e-12;
// Below this part of its length before, a new Krylov vector is only
// rounding: the basis spans all the matrix can reach from the start.
constexpr double exhausted = 1e-10;

// The three rigid motions of the positions, orthonormal, one per column.
Eigen::MatrixXd RigidMotions(std::span<const Point> positions)
{
    const auto count = static_cast<Eigen::Index>(positions.size());
    double cx = 0.0;
    double cy = 0.0;
    for (const Point& p : positions) {
        cx += p.x;
        cy += p.y;
    }
    cx /= static_cast<double>(positions.size());
    cy /= static_cast<double>(positions.size());
    Eigen::MatrixXd motions = Eigen::MatrixXd::Zero(2 * count, 3);
    for (Eigen::Index i = 0; i < count; ++i) {
        const Point& p = positions[static_cast<std::size_t>(i)];
        motions(2 * i, 0) = 1.0;
        motions(2 * i + 1, 1) = 1.0;
        motions(2 * i, 2) = -(p.y - cy);
        motions(2 * i + 1, 2) = p.x - cx;
    }
    return Eigen::HouseholderQR<Eigen::MatrixXd>(motions).householderQ() *
           Eigen::MatrixXd::Identity(2 * count, 3);
}

// How many eigenvalues of the symmetric tridiagonal matrix lie below x: the
// negative pivots of its LDLᵀ less x (Sylvester's law of inertia).
Eigen::Index EigenvaluesBelow(const Eigen::VectorXd& diagonal, const Eigen::VectorXd& subdiagonal,
                              double x)
{
    Eigen::Index below = 0;
    double pivot = 1.0;
    for (Eigen::Index i = 0; i < diagonal.size(); ++i) {
        const double coupling = i == 0 ? 0.0 : subdiagonal[i - 1] * subdiagonal[i - 1] / pivot;
        pivot = diagonal[i] - x - coupling;
        // A zero pivot counts as the tiniest of either sign; continuing
        // with it would divide by zero.
        if (pivot == 0.0)
            pivot = -std::numeric_limits<double>::min();
        if (pivot < 0.0)
            ++below;
    }
    return below;
}

// The largest eigenvalue of a symmetric tridiagonal matrix, by bisection
// between its largest diagonal entry and its Gershgorin bound down to the
// last bit: a handful of O(k) counts, where the QR iteration finds all k
// eigenvalues at O(k²).
double LargestTridiagonalEigenvalue(const Eigen::VectorXd& diagonal,
                                    const Eigen::VectorXd& subdiagonal)
{
    const Eigen::Index size = diagonal.size();
    double low = diagonal.maxCoeff();
    double high = low;
    for (Eigen::Index i = 0; i < size; ++i)
        high = std::max(high, diagonal[i] + (i > 0 ? std::fabs(subdiagonal[i - 1]) : 0.0) +
                                  (i + 1 < size ? std::fabs(subdiagonal[i]) : 0.0));
    for (;;) {
        const double middle = low + (high - low) / 2.0;
        // Also ends where rounding noise made a bound not a number.
        if (!(middle > low && middle < high))
            return middle;
        (EigenvaluesBelow(diagonal, subdiagonal, middle) == size ? high : low) = middle;
    }
}

// The largest (or smallest) eigenvalue of the normal matrix projected onto
// the Krylov basis. Where the step is the product with the normal matrix
// itself, as for the largest, the projection is the tridiagonal matrix of
// the Lanczos recurrence but for rounding, and only its diagonal and
// subdiagonal are asked: a full eigensolver each step made up most of the
// stiffness of a 30-corner ring. A solve's basis projects onto a full
// matrix.
double RitzValue(const Eigen::Ref<const Eigen::MatrixXd>& projected, bool largest)
{
    if (largest)
        return LargestTridiagonalEigenvalue(projected.diagonal(), projected.diagonal(-1));
    return Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(projected, Eigen::EigenvaluesOnly)
        .eigenvalues()(0);
}

// The fill-reducing order of a matrix whose unknowns come in pairs, the two
// coordinates of each point: the minimum degree order of the points, each
// point's pair kept together. The two coordinates of a point meet the same
// others, so ordering them one by one finds the same order from a graph
// four times the size, and it cost as much as the factorization.
template <typename StorageIndex> class PointPairOrdering {
public:
    using PermutationType = Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, StorageIndex>;

    // `matrix` holds both triangles, as the factorization hands it over.
    template <typename MatrixType> void operator()(const MatrixType& matrix, PermutationType& order)
    {
        const Eigen::Index points = matrix.cols() / 2;
        std::vector<Eigen::Triplet<double, StorageIndex>> meetings;
        meetings.reserve(static_cast<std::size_t>(matrix.nonZeros()));
        for (Eigen::Index column = 0; column < matrix.cols(); ++column)
            for (typename MatrixType::InnerIterator it(matrix, column); it; ++it)
                if (it.row() / 2 >= column / 2)
                    meetings.emplace_back(static_cast<StorageIndex>(it.row() / 2),
                                          static_cast<StorageIndex>(column / 2), 0.0);
        Eigen::SparseMatrix<double, Eigen::ColMajor, StorageIndex> graph(points, points);
        graph.setFromTriplets(meetings.begin(), meetings.end());
        PermutationType pointOrder;
        Eigen::AMDOrdering<StorageIndex>()(graph.template selfadjointView<Eigen::Lower>(),
                                           pointOrder);
        order.resize(matrix.cols());
        for (Eigen::Index point = 0; point < points; ++point) {
            order.indices()[2 * point] = 2 * pointOrder.indices()[point];
            order.indices()[2 * point + 1] = 2 * pointOrder.indices()[point] + 1;
        }
    }
};

using Factorization =
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, PointPairOrdering<int>>;

// Lanczos iteration away from the rigid motions, each new vector made
// orthogonal to all before it (twice) and to the motions, with Rayleigh–Ritz
// on the normal matrix itself. Without a factorization each step is the
// product with the normal matrix, which Rayleigh–Ritz has made already, and
// finds the largest eigenvalue; with the factorization of the shifted
// normal matrix each step is a solve, and finds the smallest. A Krylov basis
// finds an extreme eigenvalue in far fewer steps than a subspace iterated on
// its own, where the eigenvalues crowd at the ends of the spectrum of a long
// ring.
double ExtremeEigenvalue(const Eigen::SparseMatrix<double>& normal, const Eigen::MatrixXd& motions,
                         double scale, const Factorization* shifted)
{
    const bool largest = shifted == nullptr;
    const Eigen::Index size = normal.rows();
    const Eigen::Index free = std::min(size - motions.cols(), maxIterations);
    if (free <= 0)
        return 0.0;
    const auto orthogonalize = [&](Eigen::VectorXd& w, Eigen::Index count,
                                   const Eigen::MatrixXd& basis) {
        for (int pass = 0; pass < 2; ++pass) {
            w -= motions * (motions.transpose() * w);
            w -= basis.leftCols(count) * (basis.leftCols(count).transpose() * w);
        }
    };
    std::mt19937_64 engine(0x737469666673ULL);
    Eigen::VectorXd w(size);
    for (Eigen::Index i = 0; i < size; ++i)
        w[i] = static_cast<double>(engine() >> 11) * 0x1.0p-53 - 0.5;
    Eigen::MatrixXd basis(size, free);
    Eigen::MatrixXd normalTimesBasis(size, free);
    Eigen::MatrixXd projected(free, free);
    orthogonalize(w, 0, basis);
    double estimate = 0.0;
    for (Eigen::Index k = 0; k < free; ++k) {
        const double length = w.norm();
        basis.col(k) = w / length;
        normalTimesBasis.col(k) = normal * basis.col(k);
        projected.row(k).head(k + 1) = basis.col(k).transpose() * normalTimesBasis.leftCols(k + 1);
        projected.col(k).head(k + 1) = projected.row(k).head(k + 1).transpose();
        const double next = RitzValue(projected.topLeftCorner(k + 1, k + 1), largest);
        const bool settled =
            k > 0 && std::fabs(next - estimate) <= settledPart * (std::fabs(next) + scale);
        estimate = next;
        if (settled)
            break;
        w = largest ? Eigen::VectorXd(normalTimesBasis.col(k))
                    : Eigen::VectorXd(shifted->solve(basis.col(k)));
        const double before = w.norm();
        orthogonalize(w, k + 1, basis);
        if (w.norm() <= exhausted * before)
            break;
    }
    return estimate;
}

} // namespace

double StiffnessAt(const PolygonSet& set, std::span<const Point> positions)
{
    const Framework framework = FrameworkOf(set);
    const Eigen::SparseMatrix<double> matrix = RigidityMatrixAt(framework, positions);
    const Eigen::SparseMatrix<double> normal =
        Eigen::SparseMatrix<double>(matrix.transpose() * matrix);
    const Eigen::MatrixXd motions = RigidMotions(positions);
    const double largest = ExtremeEigenvalue(normal, motions, 0.0, nullptr);
    if (!(largest > 0.0))
        return 0.0;

    Eigen::SparseMatrix<double> shifted = normal;
    for (Eigen::Index i = 0; i < shifted.rows(); ++i)
        shifted.coeffRef(i, i) += shift * largest;
    const Factorization factor(shifted);
    if (factor.info() != Eigen::Success)
        return 0.0;
    const double smallest = ExtremeEigenvalue(normal, motions, 1e-3 * largest, &factor);
    return std::sqrt(std::max(smallest, 0.0) / largest);
}

} // namespace polygon
