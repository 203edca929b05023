#pragma once

namespace adjustment {

// How well the rest of a network controls one observation, from its geometry
// and stochastic model alone (no observed values needed).
struct ObservationReliability {
    // rᵢ = (Qê·Qy⁻¹)ᵢᵢ, between 0 (nothing else controls it) and 1; the
    // redundancy numbers add up to the network's redundancy.
    double redundancy = 0.0;
    // cᵢᵀ·Qy⁻¹·Qê·Qy⁻¹·cᵢ, the inverse variance of the estimated error ∇̂ᵢ
    // (with cᵢ the unit vector of observation i).
    double testWeight = 0.0;

    // Whether anything else controls it: otherwise it has no w-test and no
    // minimal detectable bias.
    bool Checked() const;
    // σ(∇̂ᵢ) = 1/√(cᵢᵀ·Qy⁻¹·Qê·Qy⁻¹·cᵢ), metres; only when checked.
    double EstimatedErrorDeviation() const;
    // MDBᵢ = δ₀·σ(∇̂ᵢ): the smallest error in this observation that its
    // w-test finds with the power it was set up for; only when checked.
    double MinimalDetectableBias() const;
};

} // namespace adjustment
