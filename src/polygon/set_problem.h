#pragma once

#include "polygon/polygon_set.h"

#include <cstddef>
#include <vector>

namespace polygon {

// Why a polygon set cannot be worked with as it stands.
enum class SetProblemReason {
    TooFewCorners,        // fewer than minCorners
    TooManyCorners,       // more than maxCorners
    TooManyHelperPoints,  // more than maxHelperPoints
    TooManyLengths,       // more than maxLengths
    EmptyName,            // a corner or helper point without a name
    NameTooLong,          // a name of more than maxNameBytes bytes
    DuplicateName,        // a name that an earlier point has already
    UnknownPoint,         // a length or choice names a point the set does not have
    SamePointTwice,       // a length from a point to itself, or a choice on such a line
    LengthNotFinite,      // not a number, or infinite
    LengthNotPositive,    // 0 or less
    SecondCornerTriangle, // a corner that has a corner triangle already
    SecondChoice,         // a point whose side has been chosen already
    AreaNotPositive,      // an official area of 0 or less, or not a number
};

// Where the problem is: which list of the set, and the index in it.
enum class SetPart { Corners, HelperPoints, Lengths, CornerTriangles, ChosenSides, OfficialArea };

struct SetProblem {
    SetProblemReason reason = SetProblemReason::TooFewCorners;
    SetPart part = SetPart::Corners;
    // The entry in that list; 0 for the counts.
    std::size_t index = 0;

    friend bool operator==(const SetProblem&, const SetProblem&) = default;
};

// Every problem of the set, in the order of its lists; empty when it is
// sound. A corner triangle's partial lengths and cross piece must be finite
// and positive like every length; whether they can close is for the shape
// to say (FindStartValues).
std::vector<SetProblem> FindSetProblems(const PolygonSet& set);

} // namespace polygon
