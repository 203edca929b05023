#pragma once

#include "plan/canvas.h"

namespace plan {

// A canvas whose units are `factor` units of the canvas beneath, with its
// origin at (left, top) there. Font sizes stay in points, so texts keep
// their size while lines, gaps and distances grow: a layout made for the
// screen's pixels keeps its proportions on a printer's much finer dots.
class ScaledCanvas : public Canvas {
public:
    ScaledCanvas(Canvas& beneath, double factor, int left, int top);

    void SetPenColor(Color color) override;
    void SetPenStyle(PenStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void FillRectangle(int left, int top, int right, int bottom, Color color) override;
    void AssignFont(const FontDescription& font) override;
    void SetFontSize(int points) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) const override;
    int TextHeight(const std::string& text) const override;

private:
    int BeneathX(int x) const;
    int BeneathY(int y) const;
    int Scaled(int units) const;
    int Unscaled(int units) const;

    Canvas& beneath_;
    double factor_;
    int left_;
    int top_;
};

} // namespace plan
