#include "painting/painter_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QString>

namespace painting {
namespace {

QColor ToQColor(plan::Color color)
{
    return QColor(color.red, color.green, color.blue);
}

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, plan::TextMetricsCache& measured)
    : painter_(painter), measured_(measured), dotsPerInchX_(painter.device()->logicalDpiX()),
      pixelsPerInch_(painter.device()->logicalDpiY()), solidPenWidth_(painter.pen().widthF())
{
    font_.pixelsPerInch = pixelsPerInch_;
}

void PainterCanvas::SetPenColor(plan::Color color)
{
    QPen pen = painter_.pen();
    pen.setColor(ToQColor(color));
    painter_.setPen(pen);
}

void PainterCanvas::SetPenStyle(plan::PenStyle style)
{
    painter_.setPen(StyledPen(painter_.pen(), solidPenWidth_, style));
}

QPen PainterCanvas::StyledPen(QPen pen, double solidWidth, plan::PenStyle style)
{
    if (style == plan::PenStyle::ThinDashed) {
        pen.setWidthF(solidWidth / 2);
        // In pen widths: dashes eight wide with gaps of four, plainly a
        // dashed line at any width a sheet or screen uses.
        pen.setDashPattern({8, 4});
    } else {
        pen.setWidthF(solidWidth);
        pen.setStyle(Qt::SolidLine);
    }
    return pen;
}

void PainterCanvas::MoveTo(int x, int y)
{
    penPosition_ = QPoint(x, y);
}

void PainterCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    painter_.drawLine(penPosition_, to);
    penPosition_ = to;
}

void PainterCanvas::FillRectangle(int left, int top, int right, int bottom, plan::Color color)
{
    painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(color));
}

void PainterCanvas::AssignFont(const plan::FontDescription& font)
{
    UseFont(plan::TakenOverAt(font, pixelsPerInch_));
}

void PainterCanvas::SetFontSize(int points)
{
    UseFont(plan::WithPointSize(font_, points));
}

void PainterCanvas::UseFont(const plan::FontDescription& font)
{
    font_ = font;
    fontAssigned_ = true;
    lastMeasured_.reset();
    QFont qfont(ToQString(font.face));
    // A pixel size is the height of the letters without the space above
    // them, the same measure as the description's.
    qfont.setPixelSize(font.pixelHeight);
    painter_.setFont(qfont);
}

void PainterCanvas::TextOut(int x, int y, const std::string& text)
{
    const plan::TextMetrics metrics = Measured(text);
    const QRect box(x, y, metrics.width, metrics.lineHeight);
    // A text wholly outside the device is cut off anyway; leaving it out
    // keeps far-off coordinates away from the text engine's narrower range.
    if (!box.intersects(painter_.window()))
        return;
    painter_.fillRect(box, painter_.brush().color());
    const QPen linePen = painter_.pen();
    painter_.setPen(ToQColor(font_.color));
    painter_.drawText(x, y + metrics.ascent, ToQString(text));
    painter_.setPen(linePen);
}

int PainterCanvas::TextWidth(const std::string& text) const
{
    return Measured(text).width;
}

int PainterCanvas::TextHeight(const std::string& text) const
{
    // Like every line of the font, whatever the text: ascent plus descent.
    return Measured(text).lineHeight;
}

plan::TextMetrics PainterCanvas::Measured(const std::string& text) const
{
    const auto measure = [this, &text] {
        const QFontMetrics metrics = painter_.fontMetrics();
        return plan::TextMetrics{metrics.horizontalAdvance(ToQString(text)), metrics.height(),
                                 metrics.ascent()};
    };
    if (!fontAssigned_)
        return measure();
    if (!lastMeasured_ || lastMeasured_->text != text) {
        const plan::TextMetrics metrics =
            measured_.Find({font_, dotsPerInchX_, pixelsPerInch_, text}, measure);
        lastMeasured_ = Measurement{text, metrics};
    }
    return lastMeasured_->metrics;
}

} // namespace painting
