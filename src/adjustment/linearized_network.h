#pragma once

#include "adjustment/design.h"
#include "adjustment/estimate.h"
#include "adjustment/network.h"
#include "adjustment/network_function.h"
#include "adjustment/network_state.h"
#include "adjustment/normal_equations.h"
#include "adjustment/observation_reliability.h"
#include "adjustment/stochastic_model.h"

#include <Eigen/Core>

#include <memory>
#include <optional>
#include <vector>

namespace adjustment {

// A network linearized at some places: its design A, its stochastic model Qy
// and its normal equations N = Aᵀ·Qy⁻¹·A. Everything that the adjustment and
// the assessment of a design derive from these, without the observed values.
//
// Throughout, Qx̂ = N⁻¹, Qê = Qy − A·N⁻¹·Aᵀ and M = Qy⁻¹·Qê·Qy⁻¹; with cᵢ
// observation i's unit vector, bᵢ = Aᵀ·Qy⁻¹·cᵢ = aᵢ/dᵢ − g·sᵢ/(dᵢ·c), where
// aᵢ is A's row, dᵢ and sᵢ observation i's independent variance and shared
// coefficient, g = Aᵀ·D⁻¹·s and c = 1 + sᵀ·D⁻¹·s. No m × m matrix is made.
class LinearizedNetwork {
public:
    // Empty when the observations do not fix the network at these places.
    static std::optional<LinearizedNetwork> At(const Network& network, const NetworkState& state);
    // The same network linearized anew at other places, reusing this one's
    // stochastic model and the structure of its design and normal equations.
    std::optional<LinearizedNetwork> MovedTo(const Network& network,
                                             const NetworkState& state) &&;

    const Design& DesignAtState() const { return design_; }
    const StochasticModel& Model() const { return model_; }
    const NormalEquations& Normal() const { return normal_; }

    // The function's gradient by the unknowns: the chain rule through the
    // datum and the marks' lines.
    Eigen::VectorXd GradientByUnknowns(const NetworkFunction& function) const;
    // The function's value with its a-priori standard uncertainty,
    // u² = fᵀ·N⁻¹·f for its gradient f.
    Estimate Evaluate(const NetworkFunction& function) const;

    // Every observation's redundancy number and test weight, in order.
    std::vector<ObservationReliability> Reliabilities() const;
    // M·cᵢ, the covariances of every w-test numerator with observation i's;
    // one solve.
    Eigen::VectorXd TestCovarianceColumn(Eigen::Index observation) const;
    // For every observation, how far the function moves per metre of error
    // in that observation: fᵀ·N⁻¹·bᵢ. One solve for all of them.
    Eigen::VectorXd FunctionShiftPerError(const NetworkFunction& function) const;

    // ρᵢⱼ = cᵢᵀ·M·cⱼ / √(cᵢᵀ·M·cᵢ · cⱼᵀ·M·cⱼ) of observation i's w-test with
    // every other's, in one solve; 0 where either is not checked. Takes the
    // network's Reliabilities().
    std::vector<double> WTestCorrelations(
        Eigen::Index observation, const std::vector<ObservationReliability>& reliabilities) const;
    // For every observation, how far the function would move if that
    // observation were too long by its minimal detectable bias; empty for an
    // observation that is not checked. Takes the network's Reliabilities().
    std::vector<std::optional<double>> EffectsOfDetectableBiases(
        const NetworkFunction& function,
        const std::vector<ObservationReliability>& reliabilities) const;

private:
    static std::optional<LinearizedNetwork> Linearize(const NetworkState& state, Design design,
                                                      StochasticModel model,
                                                      std::unique_ptr<SparseNormalMatrix> kept);
    LinearizedNetwork(NetworkState state, Design design, StochasticModel model,
                      NormalEquations normal);
    // bᵢ as a dense vector.
    Eigen::VectorXd ObservationNormalColumn(Eigen::Index observation) const;

    NetworkState state_;
    Design design_;
    StochasticModel model_;
    NormalEquations normal_;
};

} // namespace adjustment
