#pragma once

namespace adjustment {

// A figure with its standard uncertainty (one sigma) from the observations'
// a-priori covariance, in the figure's unit.
struct Estimate {
    double value = 0.0;
    double standardUncertainty = 0.0;
};

} // namespace adjustment
