/*
 * Turns what a RecordingCanvas captured into plain Qt geometry and replays it with a QPainter.
 * MeasureOn and Prepare both measure text with QFontMetrics on the same device, so the boxes and
 * baselines Prepare stores match the extents the recording was laid out with. Replay then only
 * issues fillRect, drawLine and drawText calls.
 */
#include "recorded_plan.h"

#include "painting/painter_canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QFont FontOf(const plan::FontDescription& font)
{
    QFont qfont(QString::fromStdString(font.face));
    // Sized in pixels, so the height comes from the description alone and not from a point size
    // converted at the device's resolution.
    qfont.setPixelSize(font.pixelHeight);
    return qfont;
}

QColor ColorOf(plan::Color color)
{
    return QColor(color.red, color.green, color.blue);
}

} // namespace

RecordingCanvas::TextMeasure MeasureOn(const QPaintDevice& device)
{
    return [&device](const std::string& text, const plan::FontDescription& font) {
        // QFontMetrics wants a mutable device, but only reads its resolution.
        const QFontMetrics metrics(FontOf(font), const_cast<QPaintDevice*>(&device));
        return RecordingCanvas::TextExtent{metrics.horizontalAdvance(QString::fromStdString(text)),
                                           metrics.height()};
    };
}

RecordedPlan Prepare(const RecordingCanvas& recording, const QPaintDevice& device)
{
    RecordedPlan plan;
    // A recorded rectangle holds two corners, while QRect takes one corner with a width and
    // height: corners (10,20) and (30,25) become width 20 and height 5.
    for (const RecordingCanvas::Rectangle& fill : recording.Rectangles())
        plan.fills.push_back(
            {QRect(fill.topLeft.X, fill.topLeft.Y, fill.bottomRight.X - fill.topLeft.X,
                   fill.bottomRight.Y - fill.topLeft.Y),
             ColorOf(fill.color)});
    for (const RecordingCanvas::Line& line : recording.Lines())
        plan.lines.push_back(
            {QLine(line.from.X, line.from.Y, line.to.X, line.to.Y), ColorOf(line.color),
             line.style});
    for (const RecordingCanvas::Text& text : recording.Texts()) {
        const QFont font = FontOf(text.font);
        const QFontMetrics metrics(font, const_cast<QPaintDevice*>(&device));
        const QString qtext = QString::fromStdString(text.text);
        const QRect box(text.position.X, text.position.Y, metrics.horizontalAdvance(qtext),
                        metrics.height());
        // drawText with a point places the text on its baseline, so the baseline sits one ascent
        // below the recorded top: position y 40 with ascent 12 draws at y 52.
        plan.texts.push_back({font, ColorOf(text.font.color), qtext, box,
                              QPoint(text.position.X, text.position.Y + metrics.ascent())});
    }
    return plan;
}

void Replay(QPainter& painter, const RecordedPlan& plan)
{
    for (const RecordedPlan::Fill& fill : plan.fills)
        painter.fillRect(fill.box, fill.color);
    // Each line's pen is derived from the pen the painter had on entry, not from the previous
    // line's pen, so every line keeps that width.
    const QPen solid = painter.pen();
    for (const RecordedPlan::Line& line : plan.lines) {
        QPen pen = painting::PainterCanvas::StyledPen(solid, solid.widthF(), line.style);
        pen.setColor(line.color);
        painter.setPen(pen);
        painter.drawLine(line.line);
    }
    for (const RecordedPlan::Text& text : plan.texts) {
        painter.setFont(text.font);
        painter.fillRect(text.box, Qt::white);
        painter.setPen(text.color);
        painter.drawText(text.baseline, text.text);
    }
}
