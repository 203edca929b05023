#pragma once

namespace polygon {

// A position in the plot's own plane, in metres.
struct Point {
    double x = 0.0;
    double y = 0.0;
};

} // namespace polygon
