#pragma once

namespace plan {

// A colour as red, green and blue from 0 to 255.
struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color black{0, 0, 0};
// A measurement under suspicion, in every picture that marks one.
inline constexpr Color suspectColor{200, 30, 30};

} // namespace plan
