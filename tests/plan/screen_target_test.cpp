/*
 * Checks that a screen target keeps fixed pixel offsets whatever the paint box's size: the plan
 * starts at (30, 90), the heading at (30, 10) and the area line at (30, 40).
 */
#include "plan/screen_target.h"
#include "support/plan_fixtures.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

TEST(ScreenTarget, LeavesThirtyPixelsAroundAndNinetyAbove)
{
    struct Case {
        const char* name;
        int width, height;
        int fitWidth, fitHeight;
    };
    // The fits are width − 60 and height − 120, leaving 90 above and 30 below. So 676 × 257 gives
    // 616 × 137, and smaller boxes give zero or negative fits, unclamped.
    const Case cases[] = {
        {"designed paint box", 676, 257, 616, 137},
        {"full-screen paint box", 1920, 1080, 1860, 960},
        {"just too small", 60, 120, 0, 0},
        {"smaller still", 10, 20, -50, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(96, AnySize);
        const TPlanTarget target = ScreenTarget(canvas, c.width, c.height);
        EXPECT_EQ(target.Canvas, &canvas);
        EXPECT_EQ(target.FitWidth, c.fitWidth);
        EXPECT_EQ(target.FitHeight, c.fitHeight);
        EXPECT_EQ(target.OffsetX, 30);
        EXPECT_EQ(target.OffsetY, 90);
        EXPECT_EQ(target.HeadingPos, (TPoint{30, 10}));
        EXPECT_EQ(target.AreaPos, (TPoint{30, 40}));
    }
}

} // namespace
} // namespace plan
