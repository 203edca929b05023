#pragma once

#include "plan/canvas.h"
#include "plan/point.h"

#include <functional>
#include <string>
#include <vector>

namespace plan {

// A canvas that draws nothing and keeps what was drawn on it, for tests and
// benchmarks of the plan layout. How wide and high a text is, is for its
// owner to say.
class RecordingCanvas : public Canvas {
public:
    struct Line {
        TPoint from;
        TPoint to;
        Color color;

        friend bool operator==(const Line&, const Line&) = default;
    };

    struct Rectangle {
        TPoint topLeft;
        TPoint bottomRight;
        Color color;

        friend bool operator==(const Rectangle&, const Rectangle&) = default;
    };

    struct Text {
        TPoint position;
        std::string text;
        FontDescription font;
    };

    struct TextExtent {
        int width = 0;
        int height = 0;
    };

    // Measures a text in the font in force when it is measured.
    using TextMeasure =
        std::function<TextExtent(const std::string& text, const FontDescription& font)>;

    RecordingCanvas(int pixelsPerInch, TextMeasure measure);

    const std::vector<Line>& Lines() const { return lines_; }
    const std::vector<Rectangle>& Rectangles() const { return rectangles_; }
    const std::vector<Text>& Texts() const { return texts_; }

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
    int pixelsPerInch_;
    TextMeasure measure_;
    Color penColor_;
    TPoint penPosition_;
    FontDescription font_;
    std::vector<Line> lines_;
    std::vector<Rectangle> rectangles_;
    std::vector<Text> texts_;
};

} // namespace plan
