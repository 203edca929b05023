#include "plan/text_metrics_cache.h"

#include <algorithm>

namespace plan {

TextMetricsCache::TextMetricsCache(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1))
{
}

TextMetrics TextMetricsCache::Find(const Key& key, const Measure& measure)
{
    ++uses_;
    if (const auto kept = entries_.find(key); kept != entries_.end()) {
        kept->second.lastUse = uses_;
        return kept->second.metrics;
    }
    // Measured before anything is forgotten, so that a failing measurement
    // leaves the cache as it was.
    const TextMetrics measured = measure();
    if (entries_.size() >= capacity_)
        entries_.erase(LeastRecentlyUsed());
    entries_.emplace(key, Entry{measured, uses_});
    return measured;
}

TextMetricsCache::Entries::iterator TextMetricsCache::LeastRecentlyUsed()
{
    return std::min_element(entries_.begin(), entries_.end(),
                            [](const Entries::value_type& a, const Entries::value_type& b) {
                                return a.second.lastUse < b.second.lastUse;
                            });
}

// Equal keys hash alike whatever part is left out here, so a part added to
// the font description later cannot make the cache hand out a stale
// measurement. The colour is left out: no measurement depends on it.
std::size_t TextMetricsCache::KeyHash::operator()(const Key& key) const
{
    const std::hash<std::string> hashText;
    std::size_t hash = hashText(key.text);
    for (const std::size_t part :
         {hashText(key.font.face), static_cast<std::size_t>(key.font.pixelHeight),
          static_cast<std::size_t>(key.font.pixelsPerInch),
          static_cast<std::size_t>(key.deviceDotsPerInchX),
          static_cast<std::size_t>(key.deviceDotsPerInchY)})
        hash = hash * 31 + part;
    return hash;
}

} // namespace plan
