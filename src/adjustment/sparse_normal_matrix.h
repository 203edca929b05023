#pragma once

#include "adjustment/design.h"

#include <Eigen/Core>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <memory>
#include <vector>

namespace adjustment {

// N₀ = Aᵀ·D⁻¹·A of one network, sparse, with its LDLᵀ factorization, for
// every linearization of that network. The design's pattern is the same at
// all places, so the fill-reducing order, the factor's structure and where
// each product of two coefficients of a row lands in N₀ are found once; each
// linearization writes N₀'s values in place, already in that order, and
// factorizes. Assembling N₀ afresh from triplets and reordering it cost more
// than the factorization itself.
class SparseNormalMatrix {
public:
    using Ordering = Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int>;
    // Factorizes the matrix as it is given: it is already in its order, and
    // its upper triangle is what the factorization reads.
    using Factorization = Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper,
                                                Eigen::NaturalOrdering<int>>;

    // For designs with this one's pattern. Eigen's factorizations cannot be
    // moved; the pointer can.
    static std::unique_ptr<SparseNormalMatrix> ForPattern(const DesignMatrix& design);

    // N₀ for this design and these independent variances, factorized; false
    // where the factorization breaks down.
    bool Factorize(const DesignMatrix& design, const Eigen::VectorXd& variances);

    // N₀⁻¹·b.
    Eigen::VectorXd Solve(const Eigen::VectorXd& b) const;

    // P with P·N₀·Pᵀ = L·D·Lᵀ.
    const Ordering& Order() const { return order_; }
    const Factorization& Factor() const { return factorization_; }

private:
    explicit SparseNormalMatrix(const DesignMatrix& design);

    Ordering order_;
    // P·N₀·Pᵀ, the upper triangle.
    Eigen::SparseMatrix<double> ordered_;
    // For each row of the design, for each pair of its coefficients j ≤ k,
    // the place of their product in ordered_'s values.
    std::vector<int> places_;
    Factorization factorization_;
};

} // namespace adjustment
