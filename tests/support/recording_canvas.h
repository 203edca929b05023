#pragma once

#include "plan/canvas.h"
#include "plan/point.h"

#include <functional>
#include <string>
#include <vector>

// A canvas that draws nothing and keeps what was drawn on it, for tests and
// benchmarks of the plan layout. How wide and high a text is, is for its
// owner to say.
class RecordingCanvas : public plan::Canvas {
public:
    struct Line {
        plan::TPoint from;
        plan::TPoint to;
        plan::Color color;
        plan::PenStyle style = plan::PenStyle::Solid;

        friend bool operator==(const Line&, const Line&) = default;
    };

    struct Rectangle {
        plan::TPoint topLeft;
        plan::TPoint bottomRight;
        plan::Color color;

        friend bool operator==(const Rectangle&, const Rectangle&) = default;
    };

    struct Text {
        plan::TPoint position;
        std::string text;
        plan::FontDescription font;
    };

    struct TextExtent {
        int width = 0;
        int height = 0;
    };

    // Measures a text in the font in force when it is measured.
    using TextMeasure =
        std::function<TextExtent(const std::string& text, const plan::FontDescription& font)>;

    RecordingCanvas(int pixelsPerInch, TextMeasure measure);

    const std::vector<Line>& Lines() const { return lines_; }
    const std::vector<Rectangle>& Rectangles() const { return rectangles_; }
    const std::vector<Text>& Texts() const { return texts_; }

    void SetPenColor(plan::Color color) override;
    void SetPenStyle(plan::PenStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void FillRectangle(int left, int top, int right, int bottom, plan::Color color) override;
    void AssignFont(const plan::FontDescription& font) override;
    void SetFontSize(int points) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) const override;
    int TextHeight(const std::string& text) const override;

private:
    int pixelsPerInch_;
    TextMeasure measure_;
    plan::Color penColor_;
    plan::PenStyle penStyle_ = plan::PenStyle::Solid;
    plan::TPoint penPosition_;
    plan::FontDescription font_;
    std::vector<Line> lines_;
    std::vector<Rectangle> rectangles_;
    std::vector<Text> texts_;
};
