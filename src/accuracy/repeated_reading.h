#pragma once

#include "accuracy/check_diagonal.h"
#include "geometry/reading.h"

#include <variant>

namespace accuracy {

// A length the user can tape: one of the seven readings or a check diagonal.
using TapedLength = std::variant<geometry::Reading, CheckDiagonal>;

// One more reading of a length that the set already holds, in metres: a
// careful user tapes the lengths that matter twice.
struct RepeatedReading {
    TapedLength length = geometry::Reading::Left;
    double metres = 0.0;

    friend bool operator==(const RepeatedReading&, const RepeatedReading&) = default;
};

} // namespace accuracy
