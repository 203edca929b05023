#pragma once

#include "geometry/reading.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace accuracy {

// Why a measurement set gives no figures, or no uncertainty for them.
enum class ProblemReason {
    // A partial length is 0, so the corner triangle has no angle. Readings:
    // the partial lengths that are 0.
    PartialLengthZero,
    // The cross piece is longer than both partial lengths together, so the
    // corner triangle cannot close. Readings: cross piece, partial lengths.
    CrossPieceTooLong,
    // The cross piece is shorter than the difference of the partial lengths,
    // so the corner triangle cannot close. Readings: as above.
    CrossPieceTooShort,
    // Top and right together are shorter than the diagonal from top left to
    // bottom right: they do not reach across it. Readings: top, right; the
    // diagonal is given.
    SidesTooShortToReach,
    // Top and right differ by more than that diagonal: they are too long to
    // meet. Readings: top, right; the diagonal is given.
    SidesTooLongToMeet,
    // Left, bottom and the diagonal form no triangle; with the corner
    // triangle closed this arises only at the edge of the number range.
    // Readings: left, bottom; the diagonal is given.
    LowerTriangleCannotClose,
    // A figure exceeds the range the calculation holds (the double range, or
    // the 64-bit range of a rounded figure). Readings: the largest. Also an
    // uncertainty beyond the double range; readings: those it comes from.
    TooLarge,
    // The sets below have figures, but their uncertainty does not exist
    // (a derivative is infinite there).
    // The corner triangle is flat (angle 0° or 180°). Readings: cross piece,
    // partial lengths.
    FlatCornerTriangle,
    // Top, right and the diagonal lie on one line. Readings: top, right; the
    // diagonal is given.
    FlatUpperTriangle,
    // The diagonal from top left to bottom right is 0. Readings: left, bottom.
    ZeroDiagonal,
};

// A reason with the lengths it concerns, for the window to put into words.
struct SetProblem {
    ProblemReason reason = ProblemReason::TooLarge;
    std::vector<geometry::ReadingLength> readings;
    // The diagonal from top left to bottom right the readings give, in
    // metres, where the reason concerns it.
    std::optional<double> diagonal;
};

// A reason with the lengths the set holds for these readings.
SetProblem MakeProblem(ProblemReason reason, const geometry::Measurements& m,
                       std::initializer_list<geometry::Reading> readings,
                       std::optional<double> diagonal = std::nullopt);

// Why the calculation of angle, diagonal and area fails for this set, or
// empty when it succeeds. Names the first of the reasons above that holds,
// in their order; a set the calculation accepts gets no reason.
std::optional<SetProblem> FindCalculationProblem(const geometry::Measurements& m);

// The readings below 0. The calculation accepts them, but a tape gives no
// negative reading: worth a warning.
std::vector<geometry::ReadingLength> NegativeReadings(const geometry::Measurements& m);

} // namespace accuracy
