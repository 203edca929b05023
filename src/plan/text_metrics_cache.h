#pragma once

#include "plan/font_description.h"
#include "plan/text_metrics.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace plan {

// Texts measured once and kept for the paints that follow: measuring a text
// means shaping it, which costs more than writing it, and the window writes
// the same few texts on every repaint. A measurement depends on nothing but
// the font, the device's resolution and the text, so a kept one is always
// what measuring again would give. Holds a bounded number of texts and
// forgets the one used longest ago to make room.
class TextMetricsCache {
public:
    // Everything a measurement may depend on.
    struct Key {
        FontDescription font;
        int deviceDotsPerInchX = 0;
        int deviceDotsPerInchY = 0;
        std::string text;

        friend bool operator==(const Key&, const Key&) = default;
    };

    using Measure = std::function<TextMetrics()>;

    // Room for the texts of several plans, the last few headings typed
    // among them.
    static constexpr std::size_t defaultCapacity = 64;

    // A capacity of 0 counts as one text.
    explicit TextMetricsCache(std::size_t capacity = defaultCapacity);

    // The metrics kept for the key, or what measure gives for it, then kept.
    TextMetrics Find(const Key& key, const Measure& measure);

    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        TextMetrics metrics;
        std::uint64_t lastUse = 0;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    using Entries = std::unordered_map<Key, Entry, KeyHash>;

    Entries::iterator LeastRecentlyUsed();

    std::size_t capacity_;
    std::uint64_t uses_ = 0;
    Entries entries_;
};

} // namespace plan
