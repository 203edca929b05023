#include "plan/painter_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QString>

namespace plan {
namespace {

QColor ToQColor(Color color)
{
    return QColor(color.red, color.green, color.blue);
}

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter)
    : painter_(painter), pixelsPerInch_(painter.device()->logicalDpiY())
{
    font_.pixelsPerInch = pixelsPerInch_;
}

void PainterCanvas::SetPenColor(Color color)
{
    QPen pen = painter_.pen();
    pen.setColor(ToQColor(color));
    painter_.setPen(pen);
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

void PainterCanvas::FillRectangle(int left, int top, int right, int bottom, Color color)
{
    painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(color));
}

void PainterCanvas::AssignFont(const FontDescription& font)
{
    UseFont(TakenOverAt(font, pixelsPerInch_));
}

void PainterCanvas::SetFontSize(int points)
{
    UseFont(WithPointSize(font_, points));
}

void PainterCanvas::UseFont(const FontDescription& font)
{
    font_ = font;
    measuredText_.clear();
    measuredWidth_ = 0;
    QFont qfont(ToQString(font.face));
    // A pixel size is the height of the letters without the space above
    // them, the same measure as the description's.
    qfont.setPixelSize(font.pixelHeight);
    painter_.setFont(qfont);
}

void PainterCanvas::TextOut(int x, int y, const std::string& text)
{
    const QString qtext = ToQString(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    const QRect box(x, y, TextWidth(text), metrics.height());
    // A text wholly outside the device is cut off anyway; leaving it out
    // keeps far-off coordinates away from the text engine's narrower range.
    if (!box.intersects(painter_.window()))
        return;
    painter_.fillRect(box, painter_.brush().color());
    const QPen linePen = painter_.pen();
    painter_.setPen(ToQColor(font_.color));
    painter_.drawText(x, y + metrics.ascent(), qtext);
    painter_.setPen(linePen);
}

int PainterCanvas::TextWidth(const std::string& text) const
{
    if (text != measuredText_) {
        measuredWidth_ = painter_.fontMetrics().horizontalAdvance(ToQString(text));
        measuredText_ = text;
    }
    return measuredWidth_;
}

int PainterCanvas::TextHeight(const std::string&) const
{
    // Like every line of the font, whatever the text: ascent plus descent.
    return painter_.fontMetrics().height();
}

} // namespace plan
