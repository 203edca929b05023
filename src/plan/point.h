#pragma once

namespace plan {

// A point in device units: pixels of a window or dots of a printer page,
// origin at the top-left, Y growing downwards.
struct TPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

} // namespace plan
