#pragma once

#include "plan/color.h"
#include "plan/font_description.h"

#include <string>

namespace plan {

// How the pen draws: solid for what was measured, thin and dashed for what
// only helped to measure it (the tape's triangle at the corner).
enum class PenStyle { Solid, ThinDashed };

// What the plan layout draws on: a window area, a printer page or an image,
// in whole device units. The pen draws solid lines one unit wide until told
// otherwise; texts are UTF-8.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetPenColor(Color color) = 0;
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // Draws from the pen position to (x, y), which becomes the pen position.
    virtual void LineTo(int x, int y) = 0;
    // Fills the box between the corners (left, top) and (right, bottom):
    // on a pixel device the right and bottom edges stay out, as with a
    // following box that starts there. No outline; the pen stays where it is.
    virtual void FillRectangle(int left, int top, int right, int bottom, Color color) = 0;

    // Takes over every attribute of the font, see TakenOverAt.
    virtual void AssignFont(const FontDescription& font) = 0;
    // Sizes the current font in points at the canvas's own resolution.
    virtual void SetFontSize(int points) = 0;

    // Writes the text with its top-left corner at (x, y) and fills the box
    // behind it with the brush colour, hiding any line beneath.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) const = 0;
    virtual int TextHeight(const std::string& text) const = 0;
};

} // namespace plan
