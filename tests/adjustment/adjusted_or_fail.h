#pragma once

#include "adjustment/adjust_network.h"

#include <stdexcept>
#include <string>
#include <variant>

// The adjusted network of an outcome that must have one; the test fails with
// the reason otherwise.
inline const adjustment::AdjustedNetwork& AdjustedOrFail(
    const adjustment::AdjustmentOutcome& outcome)
{
    if (const auto* failure = std::get_if<adjustment::AdjustmentFailure>(&outcome))
        throw std::runtime_error(*failure == adjustment::AdjustmentFailure::NotConverged
                                     ? "the adjustment did not converge"
                                     : "the network is not determined");
    return std::get<adjustment::AdjustedNetwork>(outcome);
}
