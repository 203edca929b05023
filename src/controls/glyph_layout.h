#pragma once

// Where a button's glyph and caption go inside the button. Plain integer
// arithmetic without any drawing, so the rules can be checked on their own.

// On which side of the caption the glyph sits.
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

namespace controls {

struct LayoutPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const LayoutPoint&, const LayoutPoint&) = default;
};

struct LayoutSize {
    int width = 0;
    int height = 0;
};

// Right and bottom are exclusive, as in a window's client rectangle.
struct LayoutRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

struct GlyphPlacement {
    LayoutPoint glyphPosition; // top-left pixel of the glyph image
    LayoutRect captionRect;    // exactly as large as the measured caption
};

// Lays out a glyph of glyphSize and a caption of captionSize (0 x 0 when
// there is no caption) inside client. A margin or spacing of -1 asks the
// layout to derive it: both -1 split the free room in three equal parts,
// margin -1 alone centres glyph, gap and caption as one block. Every
// division truncates toward zero, so a block wider than the client gets a
// negative margin and overhangs both sides. Without glyph or caption the
// spacing is 0, which centres the one that is there.
GlyphPlacement CalcLayout(LayoutRect client, LayoutSize glyphSize, LayoutSize captionSize,
                          TButtonLayout layout, int margin, int spacing);

} // namespace controls
