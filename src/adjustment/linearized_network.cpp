/*
 * Linearizes a network at a state by building its design and factorizing the normal equations
 * under the stochastic model. It keeps state, design, model and factorization together, so that
 * uncertainties, redundancy numbers, w-test correlations and bias effects each come from a few
 * solves with N. MovedTo consumes a linearized network to relinearize it at new places: it
 * rewrites the design in place and passes the released sparse normal matrix back to Factorize. Qy
 * enters only through its independent variances, shared coefficients and shared denominator, from
 * which every formula expands Qy⁻¹.
 */
#include "adjustment/linearized_network.h"

#include <cmath>
#include <utility>

namespace adjustment {

std::optional<LinearizedNetwork> LinearizedNetwork::At(const Network& network,
                                                       const NetworkState& state)
{
    std::optional<Design> design = DesignAt(network, state);
    if (!design)
        return std::nullopt;
    // A fresh stochastic model is built from the observations, with no kept normal matrix to hand
    // to Factorize.
    return Linearize(state, std::move(*design), StochasticModel(network.Observations()), nullptr);
}

std::optional<LinearizedNetwork> LinearizedNetwork::MovedTo(const Network& network,
                                                            const NetworkState& state) &&
{
    // Callable only on an rvalue, because design_, model_ and normal_ are moved out below and this
    // object must not be used afterwards.
    if (!MoveDesignTo(design_, network, state))
        return std::nullopt;
    return Linearize(state, std::move(design_), std::move(model_),
                     std::move(normal_).ReleaseSparse());
}

std::optional<LinearizedNetwork> LinearizedNetwork::Linearize(
    const NetworkState& state, Design design, StochasticModel model,
    std::unique_ptr<SparseNormalMatrix> kept)
{
    std::optional<NormalEquations> normal =
        NormalEquations::Factorize(design.matrix, model, std::move(kept));
    // Empty where the factorization fails, which At reports as observations that do not fix the
    // network.
    if (!normal)
        return std::nullopt;
    return LinearizedNetwork(state, std::move(design), std::move(model), std::move(*normal));
}

LinearizedNetwork::LinearizedNetwork(NetworkState state, Design design, StochasticModel model,
                                     NormalEquations normal)
    : state_(std::move(state)), design_(std::move(design)), model_(std::move(model)),
      normal_(std::move(normal))
{
}

Eigen::VectorXd LinearizedNetwork::GradientByUnknowns(const NetworkFunction& function) const
{
    // The vector is sized by the design's columns, one entry per unknown. The state spreads each
    // node gradient onto the unknowns it depends on, and += makes repeated nodes add up.
    Eigen::VectorXd gradient = Eigen::VectorXd::Zero(design_.matrix.cols());
    for (const NodeGradient& term : function.gradient)
        state_.ForEachUnknown(term.node, term.gradient, [&](std::size_t unknown, double value) {
            gradient[static_cast<Eigen::Index>(unknown)] += value;
        });
    return gradient;
}

Estimate LinearizedNetwork::Evaluate(const NetworkFunction& function) const
{
    const Eigen::VectorXd gradient = GradientByUnknowns(function);
    // The value is passed through unchanged, and only the uncertainty comes from the one solve.
    return {function.value, std::sqrt(gradient.dot(normal_.Solve(gradient)))};
}

std::vector<ObservationReliability> LinearizedNetwork::Reliabilities() const
{
    const Eigen::VectorXd& d = model_.IndependentVariances();
    const Eigen::VectorXd& s = model_.SharedCoefficients();
    const double c = model_.SharedDenominator();
    // q = N⁻¹·g, gᵀ·q and every aᵢᵀ·q.
    const Eigen::VectorXd inverseTimesShared = normal_.Solve(normal_.SharedGradient());
    const double sharedInverseShared = normal_.SharedGradient().dot(inverseTimesShared);
    const Eigen::VectorXd alongShared = design_.matrix * inverseTimesShared;
    const Eigen::VectorXd forms = normal_.QuadraticFormsOfInverse(design_.matrix);
    std::vector<ObservationReliability> reliabilities;
    reliabilities.reserve(static_cast<std::size_t>(d.size()));
    for (Eigen::Index i = 0; i < d.size(); ++i) {
        // hᵢ = aᵢᵀ·N⁻¹·aᵢ; then with bᵢ = aᵢ/dᵢ − g·sᵢ/(dᵢ·c):
        //   rᵢ = (Qê·Qy⁻¹)ᵢᵢ = 1 − aᵢᵀ·N⁻¹·bᵢ = 1 − hᵢ/dᵢ + aᵢᵀq·sᵢ/(dᵢ·c),
        //   Mᵢᵢ = (Qy⁻¹)ᵢᵢ − bᵢᵀ·N⁻¹·bᵢ
        //       = 1/dᵢ − sᵢ²/(dᵢ²·c) − hᵢ/dᵢ² + 2·aᵢᵀq·sᵢ/(dᵢ²·c) − gᵀq·sᵢ²/(dᵢ²·c²).
        const double h = forms[i];
        const double sharedPart = s[i] / c;
        // This is rᵢ with sharedPart = sᵢ/c. With no shared error (sᵢ = 0) it reduces to 1 −
        // hᵢ/dᵢ; for example, dᵢ = 4e-6 and hᵢ = 3e-6 give 0.25.
        const double redundancy = 1.0 - (h - alongShared[i] * sharedPart) / d[i];
        // This is Mᵢᵢ: 1/dᵢ less four terms over dᵢ², each written through sharedPart. For
        // example, sᵢ·sharedPart is sᵢ²/c, and the sign inside the bracket turns −2·aᵢᵀq·sᵢ/c into
        // the + term of the formula.
        const double testWeight =
            1.0 / d[i] - (s[i] * sharedPart + h - 2.0 * alongShared[i] * sharedPart +
                          sharedInverseShared * sharedPart * sharedPart) /
                             (d[i] * d[i]);
        reliabilities.push_back({redundancy, testWeight});
    }
    return reliabilities;
}

Eigen::VectorXd LinearizedNetwork::ObservationNormalColumn(Eigen::Index observation) const
{
    const double d = model_.IndependentVariances()[observation];
    // The shared part of bᵢ is dense, so it is scaled from g first. The sparse row aᵢ/dᵢ is then
    // added entry by entry through the row-major iterator.
    Eigen::VectorXd column =
        normal_.SharedGradient() *
        (-model_.SharedCoefficients()[observation] / (d * model_.SharedDenominator()));
    for (DesignMatrix::InnerIterator it(design_.matrix, observation); it; ++it)
        column[it.col()] += it.value() / d;
    return column;
}

Eigen::VectorXd LinearizedNetwork::TestCovarianceColumn(Eigen::Index observation) const
{
    // M·cᵢ = Qy⁻¹·cᵢ − Qy⁻¹·A·N⁻¹·bᵢ.
    const Eigen::VectorXd shift = normal_.Solve(ObservationNormalColumn(observation));
    // Qy⁻¹·cᵢ less Qy⁻¹ applied to A·N⁻¹·bᵢ. The only solve with N is the one for shift.
    return model_.InverseColumn(observation) -
           model_.ApplyInverse(design_.matrix * shift);
}

Eigen::VectorXd LinearizedNetwork::FunctionShiftPerError(const NetworkFunction& function) const
{
    // An error ∇ in observation i moves the unknowns by N⁻¹·bᵢ·∇, the
    // function by fᵀ·N⁻¹·bᵢ·∇ = zᵀ·bᵢ·∇ with z = N⁻¹·f (N is symmetric):
    // zᵀ·bᵢ = aᵢᵀz/dᵢ − gᵀz·sᵢ/(dᵢ·c).
    const Eigen::VectorXd z = normal_.Solve(GradientByUnknowns(function));
    const Eigen::VectorXd alongRows = design_.matrix * z;
    // gᵀz/c is one scalar shared by all observations. Scaled by each sᵢ, it is subtracted from
    // aᵢᵀz before each entry is divided by its dᵢ.
    const double alongShared = normal_.SharedGradient().dot(z) / model_.SharedDenominator();
    return (alongRows - model_.SharedCoefficients() * alongShared)
        .cwiseQuotient(model_.IndependentVariances());
}

std::vector<double> LinearizedNetwork::WTestCorrelations(
    Eigen::Index observation, const std::vector<ObservationReliability>& reliabilities) const
{
    std::vector<double> correlations(reliabilities.size(), 0.0);
    // at() throws std::out_of_range for an observation past the reliabilities.
    const ObservationReliability& own = reliabilities.at(static_cast<std::size_t>(observation));
    // An unchecked observation gets a row of zeros, and no solve is made for it.
    if (!own.Checked())
        return correlations;
    const Eigen::VectorXd column = TestCovarianceColumn(observation);
    // Only pairs where both observations are checked are filled. The own entry comes out as
    // column[i]/testWeightᵢ, the diagonal of M over itself.
    for (std::size_t j = 0; j < reliabilities.size(); ++j)
        if (reliabilities[j].Checked())
            correlations[j] = column[static_cast<Eigen::Index>(j)] /
                              std::sqrt(own.testWeight * reliabilities[j].testWeight);
    return correlations;
}

std::vector<std::optional<double>> LinearizedNetwork::EffectsOfDetectableBiases(
    const NetworkFunction& function, const std::vector<ObservationReliability>& reliabilities) const
{
    const Eigen::VectorXd perError = FunctionShiftPerError(function);
    std::vector<std::optional<double>> effects(reliabilities.size());
    for (std::size_t i = 0; i < reliabilities.size(); ++i)
        if (reliabilities[i].Checked())
            effects[i] = perError[static_cast<Eigen::Index>(i)] *
                         reliabilities[i].MinimalDetectableBias();
    return effects;
}

} // namespace adjustment
