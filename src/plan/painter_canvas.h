#pragma once

#include "plan/canvas.h"

#include <QFont>
#include <QPoint>

#include <string>

class QPainter;

namespace plan {

// The plan's canvas on anything a QPainter paints: a widget, an image or a
// printer page. Device units are the paint device's pixels or dots, and font
// sizes follow the device's own vertical resolution. Texts are filled behind
// with the painter's brush colour.
class PainterCanvas : public Canvas {
public:
    // The painter must be active on its device for the canvas's whole life.
    explicit PainterCanvas(QPainter& painter);

    void SetPenColor(Color color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void FillRectangle(int left, int top, int right, int bottom, Color color) override;
    void AssignFont(const FontDescription& font) override;
    void SetFontSize(int points) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) const override;
    int TextHeight(const std::string& text) const override;

private:
    void UseFont(const FontDescription& font);

    QPainter& painter_;
    int pixelsPerInch_;
    QPoint penPosition_;
    FontDescription font_;
    // The last text measured in the current font: the layout measures a
    // label to place it, and writing it needs the same width for the box
    // behind it, so measuring once (shaping the text) serves both.
    mutable std::string measuredText_;
    mutable int measuredWidth_ = 0;
};

} // namespace plan
