/*
 * Draws a bar chart of variance shares through the Canvas interface and gives its height. Both use
 * one row height taken from the current font's "Hg" height, so the chart should be measured in the
 * font it is drawn in.
 */
#include "plan/contribution_bars.h"

#include <algorithm>
#include <cmath>

namespace plan {
namespace {

// A quarter more than a line of text, with integer division rounding down: a text height of 16
// gives rows of 20.
int RowHeight(const Canvas& canvas)
{
    return canvas.TextHeight("Hg") * 5 / 4;
}

} // namespace

void DrawContributionBars(Canvas& canvas, const std::vector<ContributionBar>& bars, int width)
{
    if (bars.empty())
        return;
    int labelWidth = 0;
    double largest = 0.0;
    for (const ContributionBar& bar : bars) {
        labelWidth = std::max(labelWidth, canvas.TextWidth(bar.label));
        largest = std::max(largest, bar.share);
    }
    // With a text height of 16, the gap is 8 and the bar is 12 high, centred 4 units below the
    // row's top.
    const int gap = canvas.TextHeight("Hg") / 2;
    const int barLeft = labelWidth + gap;
    const int room = width - barLeft;
    const int rowHeight = RowHeight(canvas);
    const int barHeight = std::max(1, canvas.TextHeight("Hg") * 3 / 4);
    int top = 0;
    for (const ContributionBar& bar : bars) {
        canvas.TextOut(0, top, bar.label);
        // The largest share fills the whole room. A room of zero or less, or all shares zero,
        // leaves the labels without bars.
        const int length =
            largest > 0.0 && room > 0
                ? static_cast<int>(std::lround(room * std::clamp(bar.share / largest, 0.0, 1.0)))
                : 0;
        const int barTop = top + (rowHeight - barHeight) / 2;
        if (length > 0)
            canvas.FillRectangle(barLeft, barTop, barLeft + length, barTop + barHeight, barColor);
        top += rowHeight;
    }
}

// An empty list gives 0, matching the chart that draws nothing.
int ContributionBarsHeight(const Canvas& canvas, const std::vector<ContributionBar>& bars)
{
    return static_cast<int>(bars.size()) * RowHeight(canvas);
}

} // namespace plan
