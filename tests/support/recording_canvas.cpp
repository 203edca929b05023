/*
 * Stands in for a drawing surface. Each line, filled rectangle and text is appended to a list that
 * tests read back. Pen colour, style and position and the current font are kept as state that
 * later calls pick up, and text sizes come only from the measure function given at construction.
 */
#include "support/recording_canvas.h"

#include <utility>

RecordingCanvas::RecordingCanvas(int pixelsPerInch, TextMeasure measure)
    : pixelsPerInch_(pixelsPerInch), measure_(std::move(measure))
{
    font_.pixelsPerInch = pixelsPerInch;
}

void RecordingCanvas::SetPenColor(plan::Color color)
{
    penColor_ = color;
}

void RecordingCanvas::SetPenStyle(plan::PenStyle style)
{
    penStyle_ = style;
}

void RecordingCanvas::MoveTo(int x, int y)
{
    penPosition_ = {x, y};
}

void RecordingCanvas::LineTo(int x, int y)
{
    // The segment runs from the current pen position and then moves the pen to its end, so several
    // LineTo calls after one MoveTo record a joined chain.
    lines_.push_back({penPosition_, {x, y}, penColor_, penStyle_});
    penPosition_ = {x, y};
}

void RecordingCanvas::FillRectangle(int left, int top, int right, int bottom, plan::Color color)
{
    rectangles_.push_back({{left, top}, {right, bottom}, color});
}

void RecordingCanvas::AssignFont(const plan::FontDescription& font)
{
    font_ = TakenOverAt(font, pixelsPerInch_);
}

void RecordingCanvas::SetFontSize(int points)
{
    font_ = WithPointSize(font_, points);
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text)
{
    texts_.push_back({{x, y}, text, font_});
}

int RecordingCanvas::TextWidth(const std::string& text) const
{
    return measure_(text, font_).width;
}

int RecordingCanvas::TextHeight(const std::string& text) const
{
    return measure_(text, font_).height;
}
