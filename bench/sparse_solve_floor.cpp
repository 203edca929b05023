/*
 * Times one sparse LDLT factorization and solve of the normal equations at the network's starting
 * state. The matrix and right-hand side are built once, outside the timed loop.
 */
#include "sparse_solve_floor.h"

#include "adjustment/linearized_network.h"
#include "adjustment/network_state.h"

#include <Eigen/SparseCholesky>

#include <optional>

void MeasureSparseSolveFloor(benchmark::State& state, const adjustment::Network& network)
{
    const adjustment::NetworkState start(network);
    const std::optional<adjustment::LinearizedNetwork> linearized =
        adjustment::LinearizedNetwork::At(network, start);
    if (!linearized) {
        state.SkipWithError("the normal equations are singular");
        return;
    }
    const adjustment::DesignMatrix& a = linearized->DesignAtState().matrix;
    const Eigen::SparseMatrix<double> normal =
        a.transpose() * linearized->Model().IndependentVariances().cwiseInverse().asDiagonal() * a;
    // The solution is discarded, so a right-hand side of all ones just gives the solve a fixed
    // vector.
    const Eigen::VectorXd rightHandSide = a.transpose() * Eigen::VectorXd::Ones(a.rows());
    for (auto _ : state) {
        // Built anew on each iteration, so every timing includes the whole factorization.
        const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> factorization(normal);
        if (factorization.info() != Eigen::Success)
            state.SkipWithError("the factorization fails");
        benchmark::DoNotOptimize(factorization.solve(rightHandSide).eval());
    }
    state.counters["unknowns"] = static_cast<double>(normal.rows());
}
