#pragma once

#include <array>

namespace geometry {

constexpr int wholeDegreeCount = 361; // 0 to 360 degrees, both ends included

using WholeDegreeTable = std::array<double, wholeDegreeCount>;

// Sine and cosine of every whole degree 0..360, each formed as
// sin((i * pi) / 180) in extended precision and held as double.
struct WholeDegreeTables {
    WholeDegreeTable sine{};
    WholeDegreeTable cosine{};
};

WholeDegreeTables MakeWholeDegreeTables();

} // namespace geometry
