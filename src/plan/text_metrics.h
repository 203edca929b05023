#pragma once

namespace plan {

// What writing a text takes beside the text itself: how wide it runs, and
// the height and ascent of a line of its font, in device units. The line's
// height and ascent are the same for every text of a font.
struct TextMetrics {
    int width = 0;
    int lineHeight = 0;
    int ascent = 0;

    friend bool operator==(const TextMetrics&, const TextMetrics&) = default;
};

} // namespace plan
