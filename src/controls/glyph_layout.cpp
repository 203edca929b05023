/*
 * Places glyph and caption by mapping the layout onto an along axis and an across axis: the gaps
 * are derived along the axis, both items are centred across it, and onClient turns the two offsets
 * back into x and y inside client.
 */
#include "controls/glyph_layout.h"

namespace controls {

namespace {

// Sizes on one axis. Along the layout axis come margin, glyph, spacing and
// caption; across it both are only centred.
struct AxisSizes {
    int client = 0;
    int glyph = 0;
    int caption = 0;
};

struct MarginAndSpacing {
    int margin = 0;
    int spacing = 0;
};

MarginAndSpacing DeriveMarginAndSpacing(AxisSizes axis, int margin, int spacing)
{
    // With only one item there is no gap, so a derived margin centres that item alone.
    if (axis.caption == 0 || axis.glyph == 0)
        spacing = 0;
    if (margin == -1 && spacing == -1) {
        // Example: client 100, glyph 16 and caption 40 give margin and spacing (100 - 56) / 3 =
        // 14.
        margin = (axis.client - (axis.glyph + axis.caption)) / 3;
        spacing = margin;
    } else if (margin == -1) {
        // The +1 rounds the centring margin up: client 100, glyph 16, spacing 4 and caption 40
        // give (100 - 60 + 1) / 2 = 20.
        margin = (axis.client - (axis.glyph + spacing + axis.caption) + 1) / 2;
    } else if (spacing == -1) {
        // Spacing takes half of the room left after margin, glyph and caption, so the caption sits
        // centred in the room beyond the glyph.
        spacing = (axis.client - (margin + axis.glyph) - axis.caption) / 2;
    }
    return {margin, spacing};
}

int Centred(int client, int size)
{
    // Odd leftover room rounds up: client 21 and size 16 give 3.
    return (client - size + 1) / 2;
}

} // namespace

GlyphPlacement CalcLayout(LayoutRect client, LayoutSize glyphSize, LayoutSize captionSize,
                          TButtonLayout layout, int margin, int spacing)
{
    const LayoutSize clientSize{client.right - client.left, client.bottom - client.top};
    const bool horizontal =
        layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
    const bool glyphFirst =
        layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphTop;

    const AxisSizes along = horizontal
                                ? AxisSizes{clientSize.width, glyphSize.width, captionSize.width}
                                : AxisSizes{clientSize.height, glyphSize.height, captionSize.height};
    const AxisSizes across = horizontal
                                 ? AxisSizes{clientSize.height, glyphSize.height, captionSize.height}
                                 : AxisSizes{clientSize.width, glyphSize.width, captionSize.width};

    const MarginAndSpacing gaps = DeriveMarginAndSpacing(along, margin, spacing);
    int glyphAlong = 0;
    int captionAlong = 0;
    if (glyphFirst) {
        glyphAlong = gaps.margin;
        captionAlong = glyphAlong + along.glyph + gaps.spacing;
    } else {
        // With the glyph at the far end, the margin is measured from the client's far edge, and
        // the caption is placed before the glyph.
        glyphAlong = along.client - gaps.margin - along.glyph;
        captionAlong = glyphAlong - gaps.spacing - along.caption;
    }
    const int glyphAcross = Centred(across.client, across.glyph);
    const int captionAcross = Centred(across.client, across.caption);

    const auto onClient = [&](int alongAxis, int acrossAxis) {
        return horizontal ? LayoutPoint{client.left + alongAxis, client.top + acrossAxis}
                          : LayoutPoint{client.left + acrossAxis, client.top + alongAxis};
    };
    const LayoutPoint captionPos = onClient(captionAlong, captionAcross);
    // The caption rectangle keeps the measured size; only its corner comes from the layout.
    return {onClient(glyphAlong, glyphAcross),
            {captionPos.x, captionPos.y, captionPos.x + captionSize.width,
             captionPos.y + captionSize.height}};
}

} // namespace controls
