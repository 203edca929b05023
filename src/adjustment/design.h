#pragma once

#include "adjustment/network.h"
#include "adjustment/network_state.h"

#include <Eigen/Core>
#include <Eigen/SparseCore>

#include <optional>
#include <vector>

namespace adjustment {

// Rows are observations, so that one observation's few coefficients are at
// hand.
using DesignMatrix = Eigen::SparseMatrix<double, Eigen::RowMajor>;

// The distances of a network linearized at its current places.
struct Design {
    Design(DesignMatrix coefficients, Eigen::VectorXd distances);
    Design(const Design&) = default;
    Design& operator=(const Design&) = default;
    // Eigen's sparse matrix has no move of its own and copies every
    // coefficient instead; a design moves several times on its way into an
    // adjusted network, so it swaps.
    Design(Design&& other) noexcept;
    Design& operator=(Design&& other) noexcept;
    ~Design() = default;

    // A: the derivative of each observed distance by each unknown (m × n).
    DesignMatrix matrix;
    // The distances between the current places, in observation order.
    Eigen::VectorXd computed;
    // For each term of the chain rule, row by row in the order the state
    // gives them, its place among the matrix's coefficients: the same at all
    // places of one network, so a design is rewritten in place.
    std::vector<int> termPlaces;
};

// The design at the state's places; empty where an observed distance has no
// direction to differentiate along (its two nodes coincide) or a mark's line
// has none.
std::optional<Design> DesignAt(const Network& network, const NetworkState& state);

// The same, written over a design of the same network at other places;
// false where DesignAt would be empty.
bool MoveDesignTo(Design& design, const Network& network, const NetworkState& state);

} // namespace adjustment
