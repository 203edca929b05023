/*
 * Runs a dense, datum-free Gauss–Newton adjustment of a distance network for the tests to compare
 * the library against. AdjustDensely gives each node its parameters and turns them into places
 * through placesOf. It differentiates the computed distances numerically with Jacobian and
 * corrects the parameters through the pseudo-inverse from PseudoInverse, for at most 50 rounds. It
 * then stores the final matrices, and the const members derive every test quantity from those
 * stored matrices alone.
 */
#include "dense_reference.h"

#include <Eigen/Eigenvalues>

#include <cmath>

using adjustment::Network;
using adjustment::NodeKind;
using adjustment::Position;

namespace {

// N⁺ from N's eigenvectors, leaving out the eigenvalues that are rounding
// noise (those of the network's free rigid motion).
Eigen::MatrixXd PseudoInverse(const Eigen::MatrixXd& normal, int& rank)
{
    // The self-adjoint solver fits because N = AᵀWA is symmetric.
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(normal);
    const Eigen::VectorXd& values = solver.eigenvalues();
    Eigen::VectorXd inverted = Eigen::VectorXd::Zero(values.size());
    rank = 0;
    for (Eigen::Index i = 0; i < values.size(); ++i)
        if (values[i] > 1e-9 * values.maxCoeff()) {
            inverted[i] = 1.0 / values[i];
            ++rank;
        }
    // Dropped directions get a zero instead of 1/λ, so no correction ever moves the network along
    // them.
    return solver.eigenvectors() * inverted.asDiagonal() * solver.eigenvectors().transpose();
}

Eigen::MatrixXd Jacobian(const std::function<Eigen::VectorXd(const Eigen::VectorXd&)>& f,
                         const Eigen::VectorXd& at)
{
    // Large enough that rounding stays below 1e-10 of the derivative, small
    // enough that the third derivative adds no more.
    const double step = 1e-4;
    // Evaluates f once just to learn how many rows the result has; each column then costs two more
    // evaluations.
    const Eigen::Index rows = f(at).size();
    Eigen::MatrixXd jacobian(rows, at.size());
    for (Eigen::Index k = 0; k < at.size(); ++k) {
        Eigen::VectorXd up = at;
        Eigen::VectorXd down = at;
        up[k] += step;
        down[k] -= step;
        jacobian.col(k) = (f(up) - f(down)) / (2.0 * step);
    }
    return jacobian;
}

} // namespace

DenseReference AdjustDensely(const Network& network)
{
    DenseReference reference;
    const std::vector<adjustment::Node>& nodes = network.Nodes();
    // Parameters: x and y of every point, then t of every mark, in node
    // order.
    std::vector<Eigen::Index> firstParameter;
    // firstParameter[i] is where node i's parameters begin: a point, a mark and a point give 0, 2
    // and 3, with count 5.
    Eigen::Index count = 0;
    std::vector<double> start;
    for (const adjustment::Node& node : nodes) {
        firstParameter.push_back(count);
        if (node.kind == NodeKind::Point) {
            start.push_back(node.approximatePosition.x);
            start.push_back(node.approximatePosition.y);
            count += 2;
        } else {
            start.push_back(node.approximateDistanceFromStart);
            count += 1;
        }
    }
    // Captures by value, because placesOf is kept in the returned reference after these locals are
    // gone.
    reference.placesOf = [nodes, firstParameter](const Eigen::VectorXd& p) {
        std::vector<Position> places(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].kind == NodeKind::Point)
                places[i] = {p[firstParameter[i]], p[firstParameter[i] + 1]};
        // Marks are placed in a second pass, after every point, so both ends of each mark's line
        // already have places.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].kind == NodeKind::Mark) {
                const Position a = places[nodes[i].from.index];
                const Position b = places[nodes[i].towards.index];
                const double length = std::hypot(b.x - a.x, b.y - a.y);
                const double t = p[firstParameter[i]];
                // t is the distance from `from` towards `towards`: with from at (0, 0), towards at
                // (10, 0) and t = 4, the mark lands at (4, 0).
                places[i] = {a.x + t * (b.x - a.x) / length, a.y + t * (b.y - a.y) / length};
            }
        return places;
    };

    const std::vector<adjustment::DistanceObservation>& observations = network.Observations();
    const auto m = static_cast<Eigen::Index>(observations.size());
    Eigen::VectorXd observed(m);
    Eigen::VectorXd shared(m);
    Eigen::MatrixXd covariance = Eigen::MatrixXd::Zero(m, m);
    for (Eigen::Index i = 0; i < m; ++i) {
        const adjustment::DistanceObservation& o = observations[static_cast<std::size_t>(i)];
        observed[i] = o.observed;
        shared[i] = o.uncertainty.shared;
        covariance(i, i) = o.uncertainty.independent * o.uncertainty.independent;
    }
    // Adds the shared part to every pair. With {0.01, 0.004}, each reading's variance is 1e-4 +
    // 1.6e-5 and any two such readings covary by 1.6e-5.
    covariance += shared * shared.transpose();
    reference.observationWeight = covariance.inverse();

    const auto distances = [&](const Eigen::VectorXd& p) {
        const std::vector<Position> places = reference.placesOf(p);
        Eigen::VectorXd d(m);
        for (Eigen::Index i = 0; i < m; ++i) {
            const adjustment::DistanceObservation& o = observations[static_cast<std::size_t>(i)];
            const Position a = places[o.first.index];
            const Position b = places[o.second.index];
            d[i] = std::hypot(b.x - a.x, b.y - a.y);
        }
        return d;
    };

    Eigen::VectorXd parameters = Eigen::Map<const Eigen::VectorXd>(start.data(), count);
    Eigen::MatrixXd design;
    int rank = 0;
    // Stops at the first round whose largest correction is below 1e-9. After 50 rounds without
    // that, converged stays false for the caller to check.
    for (int round = 0; round < 50 && !reference.converged; ++round) {
        design = Jacobian(distances, parameters);
        const Eigen::MatrixXd normal = design.transpose() * reference.observationWeight * design;
        reference.parameterCovariance = PseudoInverse(normal, rank);
        // Each step is N⁺·Aᵀ·W times observed minus computed, so no datum has to be chosen.
        const Eigen::VectorXd correction = reference.parameterCovariance * design.transpose() *
                                           reference.observationWeight *
                                           (observed - distances(parameters));
        parameters += correction;
        reference.converged = correction.cwiseAbs().maxCoeff() < 1e-9;
    }
    // Rebuilt at the final parameters, because the loop's design was taken before the last
    // correction.
    design = Jacobian(distances, parameters);
    reference.parameterCovariance =
        PseudoInverse(design.transpose() * reference.observationWeight * design, rank);
    reference.parameters = parameters;
    reference.places = reference.placesOf(parameters);
    reference.residuals = observed - distances(parameters);
    reference.residualCovariance =
        covariance - design * reference.parameterCovariance * design.transpose();
    // For seven readings on four points and two marks, 10 parameters less the 3 dropped directions
    // give rank 7 and redundancy 0.
    reference.redundancy = static_cast<int>(m) - rank;
    return reference;
}

double DenseReference::QuadraticForm() const
{
    return residuals.dot(observationWeight * residuals);
}

Eigen::VectorXd DenseReference::Redundancies() const
{
    return (residualCovariance * observationWeight).diagonal();
}

Eigen::MatrixXd DenseReference::TestCovariance() const
{
    return observationWeight * residualCovariance * observationWeight;
}

Eigen::VectorXd DenseReference::EstimatedErrors() const
{
    // Each estimated error is (W·ê)ᵢ divided by Mᵢᵢ. The w-test below divides by √Mᵢᵢ instead.
    return (observationWeight * residuals).cwiseQuotient(TestCovariance().diagonal());
}

Eigen::VectorXd DenseReference::WTests() const
{
    return (observationWeight * residuals).cwiseQuotient(TestCovariance().diagonal().cwiseSqrt());
}

double DenseReference::UncertaintyOf(
    const std::function<double(const std::vector<Position>&)>& function) const
{
    // Wraps the scalar function as a one-row vector so that Jacobian yields its gradient g. The
    // result is √(g·N⁺·gᵀ).
    const Eigen::MatrixXd gradient = Jacobian(
        [&](const Eigen::VectorXd& p) {
            return Eigen::VectorXd::Constant(1, function(placesOf(p)));
        },
        parameters);
    return std::sqrt((gradient * parameterCovariance * gradient.transpose())(0, 0));
}
