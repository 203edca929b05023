#pragma once

#include <optional>

namespace accuracy {

// The kinds of slip that turn a tape reading into a wrong one.
enum class MisreadingKind {
    WholeMetre,    // off by 1 m
    HalfMetre,     // off by 0.5 m
    Decimetre,     // off by 0.1 m
    SwappedDigits, // two digits of the reading swapped (21.07 for 27.01)
};

// A slip that would explain an error found in a reading.
struct Misreading {
    MisreadingKind kind = MisreadingKind::WholeMetre;
    // The slip's round change, true value minus reading: +1 means the reading
    // was 1 m too short. For swapped digits the swapped value minus the
    // reading.
    double change = 0.0;
    // |estimated error − change| in units of the estimate's standard
    // deviation: how near the estimate comes to the slip.
    double distanceInDeviations = 0.0;
};

// The slip nearest to an estimated error (true value minus reading) within
// coverageFactor standard deviations of that estimate, or none.
std::optional<Misreading> LikelyMisreading(double reading, double estimatedError,
                                           double deviation);

} // namespace accuracy
