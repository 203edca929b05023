#pragma once

#include "polygon/polygon_set.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace polygon {

// Whether the lengths fix the shape. The measure is the rank of the
// rigidity matrix at random generic positions (a fixed seed, so the verdict
// never changes between runs): n points, the marks of the corner triangles
// among them, are fixed up to a rigid motion exactly when 2n − 3 of the
// lengths are independent there (Laman). Counting lengths is not enough: a
// set whose lengths all sit in one part is caught too.
struct Rigidity {
    std::size_t independentLengths = 0;
    // 2n − 3 for the n points of the set and its marks.
    std::size_t neededLengths = 0;
    // A pair of the set's points whose length would make one more length
    // independent; corners are preferred, sides and then the shortest
    // diagonals around the plot first. Empty when the shape is fixed.
    std::optional<std::pair<PointId, PointId>> suggestedLength;

    bool IsFixed() const { return independentLengths >= neededLengths; }
    std::size_t MissingLengths() const
    {
        return IsFixed() ? 0 : neededLengths - independentLengths;
    }
};

// Requires a set without problems (FindSetProblems).
Rigidity AssessRigidity(const PolygonSet& set);

} // namespace polygon
