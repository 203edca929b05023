#pragma once

#include "accuracy/check_diagonal.h"
#include "accuracy/tape_model.h"
#include "geometry/measurements.h"
#include "geometry/reading.h"

#include <optional>
#include <vector>

namespace accuracy {

// The kinds of slip that turn a tape reading into a wrong one.
enum class MisreadingKind {
    WholeMetre,    // off by 1 m
    HalfMetre,     // off by 0.5 m
    Decimetre,     // off by 0.1 m
    SwappedDigits, // two digits of the reading swapped (21.07 for 27.01)
};

// A slip that explains the check, within coverageFactor standard
// uncertainties of the reading.
struct Misreading {
    MisreadingKind kind = MisreadingKind::WholeMetre;
    // The slip's round change, true value minus reading: +1 means the reading
    // was 1 m too short. For swapped digits the swapped value minus the
    // reading.
    double change = 0.0;
};

// One value of one reading that alone makes the prediction meet the check.
struct Suspect {
    geometry::Reading reading = geometry::Reading::Left;
    double read = 0.0;     // the reading as given, metres
    double solution = 0.0; // the value that makes prediction and check agree
    // (solution − read) in units of the reading's standard uncertainty.
    double changeInU = 0.0;
    // Set when the change is a likely slip.
    std::optional<Misreading> misreading;
    // What the ranking sorts by, in units of the reading's uncertainty: for a
    // likely slip the distance of the solution from the slip's round value,
    // else the size of the change.
    double distanceInU = 0.0;
    // 1 for the first; suspects that tie share a rank, and the next rank
    // follows without a gap (1, 1, 2).
    int rank = 1;
};

// What a check that does not fit says about the readings.
struct BlunderSearch {
    // Likely slips first, nearest to their round value first; then the
    // other solutions by the size of their change. A reading may appear
    // twice (the prediction need not be monotonic in it).
    std::vector<Suspect> suspects;
    // Readings the check cannot see (it does not depend on them).
    std::vector<geometry::Reading> unseen;
    // Readings the check sees, but no value between 0 and twice the reading
    // makes it fit.
    std::vector<geometry::Reading> unexplained;

    // False when no suspect is a likely slip: several readings could then
    // explain the check, and none stands out.
    bool HasLikelyMisreading() const;
};

// For each reading, solves exactly (not to first order) for every value
// between 0 and twice the reading that alone makes the predicted diagonal
// equal the measured one, and ranks the solutions.
BlunderSearch FindBlunders(const geometry::Measurements& m, const TapeModel& tape,
                           CheckDiagonal diagonal, double measured);

} // namespace accuracy
