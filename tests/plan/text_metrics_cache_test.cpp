#include "plan/text_metrics_cache.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace plan {
namespace {

const TextMetricsCache::Key labelOnScreen{{"Arial", 13, 96, {0, 0, 0}}, 96, 96, "20 m"};

// Counts its measurements and gives each a width of its own, so that a kept
// measurement can be told from a new one.
class CountingMeasure {
public:
    TextMetricsCache::Measure operator()()
    {
        return [this] {
            ++count_;
            return TextMetrics{100 + count_, 15, 12};
        };
    }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

TEST(TextMetricsCache, MeasuresAKeyOnceAndKeepsItsMetrics)
{
    TextMetricsCache cache;
    CountingMeasure measure;
    const TextMetrics first = cache.Find(labelOnScreen, measure());
    EXPECT_EQ(first, (TextMetrics{101, 15, 12}));
    EXPECT_EQ(cache.Find(labelOnScreen, measure()), first);
    EXPECT_EQ(measure.Count(), 1);
}

// Whatever a measurement depends on, a key that differs in it alone is
// measured on its own and leaves the first key's metrics as they were.
TEST(TextMetricsCache, MeasuresAgainWhenAnythingOfTheKeyDiffers)
{
    struct Case {
        const char* change;
        void (*apply)(TextMetricsCache::Key&);
    };
    const Case cases[] = {
        {"face", [](TextMetricsCache::Key& k) { k.font.face = "Liberation Sans"; }},
        {"size", [](TextMetricsCache::Key& k) { k.font.pixelHeight = 19; }},
        {"font resolution", [](TextMetricsCache::Key& k) { k.font.pixelsPerInch = 120; }},
        {"colour", [](TextMetricsCache::Key& k) { k.font.color.red = 255; }},
        {"device resolution across", [](TextMetricsCache::Key& k) { k.deviceDotsPerInchX = 600; }},
        {"device resolution down", [](TextMetricsCache::Key& k) { k.deviceDotsPerInchY = 600; }},
        {"text", [](TextMetricsCache::Key& k) { k.text = "20 m "; }},
        {"empty text", [](TextMetricsCache::Key& k) { k.text.clear(); }},
    };
    for (const Case& c : cases) {
        TextMetricsCache cache;
        CountingMeasure measure;
        const TextMetrics original = cache.Find(labelOnScreen, measure());
        TextMetricsCache::Key changed = labelOnScreen;
        c.apply(changed);
        EXPECT_NE(cache.Find(changed, measure()), original) << c.change;
        EXPECT_EQ(measure.Count(), 2) << c.change;
        EXPECT_EQ(cache.Find(labelOnScreen, measure()), original) << c.change;
        EXPECT_EQ(measure.Count(), 2) << c.change;
    }
}

TEST(TextMetricsCache, ForgetsTheTextUsedLongestAgoWhenFull)
{
    // Moving a whole string in: assigning the literal makes GCC 12 warn
    // falsely (-Wrestrict) in optimised builds.
    const auto key = [](std::string text) {
        TextMetricsCache::Key k = labelOnScreen;
        k.text = std::move(text);
        return k;
    };
    TextMetricsCache cache(3);
    CountingMeasure measure;
    for (const char* text : {"a", "b", "c"})
        cache.Find(key(text), measure());
    // Using "a" again makes "b" the one used longest ago.
    cache.Find(key("a"), measure());
    cache.Find(key("d"), measure());
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(measure.Count(), 4);

    for (const char* kept : {"a", "c", "d"})
        cache.Find(key(kept), measure());
    EXPECT_EQ(measure.Count(), 4);
    cache.Find(key("b"), measure());
    EXPECT_EQ(measure.Count(), 5);
    EXPECT_EQ(cache.Size(), 3u);
}

TEST(TextMetricsCache, HoldsOneTextAtLeast)
{
    TextMetricsCache cache(0);
    CountingMeasure measure;
    TextMetricsCache::Key other = labelOnScreen;
    other.text = "14,14 m";
    cache.Find(labelOnScreen, measure());
    cache.Find(labelOnScreen, measure());
    EXPECT_EQ(measure.Count(), 1);
    cache.Find(other, measure());
    EXPECT_EQ(cache.Size(), 1u);
}

TEST(TextMetricsCache, AFailedMeasurementKeepsNothingAndForgetsNothing)
{
    TextMetricsCache cache(1);
    CountingMeasure measure;
    const TextMetrics kept = cache.Find(labelOnScreen, measure());
    TextMetricsCache::Key other = labelOnScreen;
    other.text = "14,14 m";
    EXPECT_THROW(cache.Find(other, [] () -> TextMetrics { throw std::runtime_error("no font"); }),
                 std::runtime_error);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Find(labelOnScreen, measure()), kept);
    EXPECT_EQ(measure.Count(), 1);
}

} // namespace
} // namespace plan
