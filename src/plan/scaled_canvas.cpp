/*
 * Forwards drawing calls to the canvas beneath, turning each coordinate into beneath units by
 * scaling and then offsetting, while pen and font calls pass on unchanged. Text measurements go
 * the other way, back into this canvas's units, so a layout compares them with its own
 * coordinates.
 */
#include "plan/scaled_canvas.h"

#include <cmath>

namespace plan {

ScaledCanvas::ScaledCanvas(Canvas& beneath, double factor, int left, int top)
    : beneath_(beneath), factor_(factor), left_(left), top_(top)
{
}

int ScaledCanvas::Scaled(int units) const
{
    // Rounds to the nearest unit: at factor 3.125, 10 units give 31.25, so 31 dots.
    return static_cast<int>(std::lround(units * factor_));
}

// A text measured beneath is as wide here as its scaled width covers, so
// that nothing placed beside it overlaps it.
int ScaledCanvas::Unscaled(int units) const
{
    // At factor 3.125 a text 101 dots wide gives 32.32, so 33 units.
    return static_cast<int>(std::ceil(units / factor_));
}

int ScaledCanvas::BeneathX(int x) const
{
    return left_ + Scaled(x);
}

int ScaledCanvas::BeneathY(int y) const
{
    return top_ + Scaled(y);
}

void ScaledCanvas::SetPenColor(Color color)
{
    beneath_.SetPenColor(color);
}

void ScaledCanvas::SetPenStyle(PenStyle style)
{
    beneath_.SetPenStyle(style);
}

void ScaledCanvas::MoveTo(int x, int y)
{
    beneath_.MoveTo(BeneathX(x), BeneathY(y));
}

void ScaledCanvas::LineTo(int x, int y)
{
    beneath_.LineTo(BeneathX(x), BeneathY(y));
}

void ScaledCanvas::FillRectangle(int left, int top, int right, int bottom, Color color)
{
    beneath_.FillRectangle(BeneathX(left), BeneathY(top), BeneathX(right), BeneathY(bottom), color);
}

void ScaledCanvas::AssignFont(const FontDescription& font)
{
    beneath_.AssignFont(font);
}

void ScaledCanvas::SetFontSize(int points)
{
    beneath_.SetFontSize(points);
}

void ScaledCanvas::TextOut(int x, int y, const std::string& text)
{
    beneath_.TextOut(BeneathX(x), BeneathY(y), text);
}

int ScaledCanvas::TextWidth(const std::string& text) const
{
    return Unscaled(beneath_.TextWidth(text));
}

int ScaledCanvas::TextHeight(const std::string& text) const
{
    return Unscaled(beneath_.TextHeight(text));
}

} // namespace plan
