#pragma once

#include "adjustment/network.h"

#include <Eigen/Dense>

#include <functional>
#include <vector>

// An adjustment written out the long way, as a check on the library: every
// point with both coordinates unknown (no datum; the normal matrix's three
// zero eigenvalues are left out of its pseudo-inverse), each mark with its
// distance along its line, the design by central differences, and the full
// covariance of the observations as a dense matrix, inverted densely.
struct DenseReference {
    bool converged = false;
    std::vector<adjustment::Position> places;
    Eigen::VectorXd residuals;              // observed − adjusted
    Eigen::MatrixXd parameterCovariance;    // Qx̂ = N⁺
    Eigen::MatrixXd residualCovariance;     // Qê = Qy − A·N⁺·Aᵀ
    Eigen::MatrixXd observationWeight;      // Qy⁻¹
    Eigen::VectorXd parameters;
    int redundancy = 0;                     // m − rank N

    double QuadraticForm() const;           // êᵀ·Qy⁻¹·ê
    Eigen::VectorXd Redundancies() const;   // diag(Qê·Qy⁻¹)
    Eigen::MatrixXd TestCovariance() const; // M = Qy⁻¹·Qê·Qy⁻¹
    Eigen::VectorXd EstimatedErrors() const;
    Eigen::VectorXd WTests() const;
    // The a-priori standard uncertainty of a function of the places, by
    // central differences.
    double UncertaintyOf(
        const std::function<double(const std::vector<adjustment::Position>&)>& function) const;

    // How the parameters become places.
    std::function<std::vector<adjustment::Position>(const Eigen::VectorXd&)> placesOf;
};

DenseReference AdjustDensely(const adjustment::Network& network);
