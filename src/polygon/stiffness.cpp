#include "polygon/stiffness.h"

#include "polygon/framework.h"
#include "polygon/rigidity_matrix.h"

#include <Eigen/Dense>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <cmath>
#include <random>

namespace polygon {

namespace {

constexpr int maxIterations = 300;
// How many vectors the subspace iteration carries: enough that eigenvalues
// lying close together do not slow it down.
constexpr Eigen::Index subspaceSize = 4;
// An estimate has settled when a step changes it by less than this part of
// itself (or of the largest eigenvalue, for one near zero).
constexpr double settledPart = 1e-12;
// The shift that keeps the factorized matrix positive definite while the
// rigid motions make it singular, relative to the largest eigenvalue.
constexpr double shift = 1e-12;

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

// Subspace iteration with Rayleigh–Ritz, away from the rigid motions: the
// largest (or smallest) eigenvalue of the normal matrix whose eigenvector
// the step (a product with it, or a solve) favours.
template <typename Step>
double ExtremeEigenvalue(const Eigen::SparseMatrix<double>& normal, const Eigen::MatrixXd& motions,
                         bool largest, double scale, Step step)
{
    const Eigen::Index size = normal.rows();
    const Eigen::Index width = std::min(subspaceSize, size - motions.cols());
    if (width <= 0)
        return 0.0;
    std::mt19937_64 engine(0x737469666673ULL);
    Eigen::MatrixXd v(size, width);
    for (Eigen::Index i = 0; i < v.size(); ++i)
        v.data()[i] = static_cast<double>(engine() >> 11) * 0x1.0p-53 - 0.5;
    double estimate = 0.0;
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        Eigen::MatrixXd w = step(v);
        w -= motions * (motions.transpose() * w);
        const Eigen::MatrixXd basis = Eigen::HouseholderQR<Eigen::MatrixXd>(w).householderQ() *
                                      Eigen::MatrixXd::Identity(size, width);
        const Eigen::MatrixXd projected = basis.transpose() * (normal * basis);
        const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> ritz(projected);
        const double next = largest ? ritz.eigenvalues()(width - 1) : ritz.eigenvalues()(0);
        v = basis * ritz.eigenvectors();
        const bool settled = std::fabs(next - estimate) <= settledPart * (std::fabs(next) + scale);
        estimate = next;
        if (settled)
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
    const double largest =
        ExtremeEigenvalue(normal, motions, true, 0.0,
                          [&](const Eigen::MatrixXd& v) { return Eigen::MatrixXd(normal * v); });
    if (!(largest > 0.0))
        return 0.0;

    Eigen::SparseMatrix<double> shifted = normal;
    for (Eigen::Index i = 0; i < shifted.rows(); ++i)
        shifted.coeffRef(i, i) += shift * largest;
    const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> factor(shifted);
    if (factor.info() != Eigen::Success)
        return 0.0;
    const double smallest =
        ExtremeEigenvalue(normal, motions, false, 1e-3 * largest, [&](const Eigen::MatrixXd& v) {
            return Eigen::MatrixXd(factor.solve(v));
        });
    return std::sqrt(std::max(smallest, 0.0) / largest);
}

} // namespace polygon
