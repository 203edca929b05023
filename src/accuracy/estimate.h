#pragma once

namespace accuracy {

// The multiple of the standard uncertainty that covers the true value with
// about 95 % probability: the range of an estimate, the limit within which a
// check fits and an official area agrees.
inline constexpr double coverageFactor = 2.0;

// A figure with its standard uncertainty (one sigma), in the figure's unit.
struct Estimate {
    double value = 0.0;
    double uncertainty = 0.0;

    // The range that holds the true value with about 95 % probability:
    // value ± coverageFactor·uncertainty.
    double Low() const { return value - coverageFactor * uncertainty; }
    double High() const { return value + coverageFactor * uncertainty; }
};

// An estimate rounded for display: the uncertainty to two significant
// digits, the value and the 95 % half-width to the same decimal place.
struct RoundedEstimate {
    double value = 0.0;
    double uncertainty = 0.0;
    // 2·uncertainty, rounded to the same place.
    double expanded = 0.0;
    // The decimal place both are rounded to: 2 means hundredths; a negative
    // count rounds to tens (-1), hundreds (-2) and so on, shown without
    // decimals. An uncertainty of 0 rounds to hundredths.
    int decimals = 0;
};

// Rounds half away from zero at the place that gives the uncertainty two
// significant digits (0.2349 → 0.23, 0.0996 → 0.10 with value and
// expanded to 2 decimals, 1234 → 1200 with decimals -2).
RoundedEstimate RoundForDisplay(const Estimate& estimate);

} // namespace accuracy
