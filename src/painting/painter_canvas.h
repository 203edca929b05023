#pragma once

#include "plan/canvas.h"
#include "plan/text_metrics.h"
#include "plan/text_metrics_cache.h"

#include <QFont>
#include <QPen>
#include <QPoint>

#include <optional>
#include <string>

class QPainter;

namespace painting {

// The plan's canvas on anything a QPainter paints: a widget, an image or a
// printer page. Device units are the paint device's pixels or dots, and font
// sizes follow the device's own vertical resolution. Texts are filled behind
// with the painter's brush colour. Texts are measured through a cache that
// may outlive the canvas, so that a repaint measures none of them again.
class PainterCanvas : public plan::Canvas {
public:
    // The painter must be active on its device, and the cache must exist,
    // for the canvas's whole life.
    PainterCanvas(QPainter& painter, plan::TextMetricsCache& measured);

    void SetPenColor(plan::Color color) override;
    // Thin and dashed is half the width of the painter's pen at the start.
    void SetPenStyle(plan::PenStyle style) override;

    // The pen in that style, from a pen whose solid width is given; for
    // whatever draws as this canvas does.
    static QPen StyledPen(QPen pen, double solidWidth, plan::PenStyle style);
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void FillRectangle(int left, int top, int right, int bottom, plan::Color color) override;
    void AssignFont(const plan::FontDescription& font) override;
    void SetFontSize(int points) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) const override;
    int TextHeight(const std::string& text) const override;

private:
    void UseFont(const plan::FontDescription& font);
    plan::TextMetrics Measured(const std::string& text) const;

    QPainter& painter_;
    plan::TextMetricsCache& measured_;
    int dotsPerInchX_;
    int pixelsPerInch_;
    double solidPenWidth_;
    QPoint penPosition_;
    plan::FontDescription font_;
    // Until a font is assigned, texts are in the painter's own font, which
    // no description names: those are measured afresh every time.
    bool fontAssigned_ = false;
    // The text last measured in the font in force: placing a label takes its
    // width and height and writing it takes them again, so the cache, whose
    // key copies the font and the text, is asked once for all three.
    struct Measurement {
        std::string text;
        plan::TextMetrics metrics;
    };
    mutable std::optional<Measurement> lastMeasured_;
};

} // namespace painting
