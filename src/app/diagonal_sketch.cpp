/*
 * Draws a small four-cornered plot, its outline in the palette's mid colour and one diagonal in
 * the highlight colour, at a fixed size taken from the font.
 */
#include "app/diagonal_sketch.h"

#include <QPainter>

namespace app {

DiagonalSketch::DiagonalSketch(accuracy::CheckDiagonal diagonal, QWidget* parent)
    : QWidget(parent), diagonal_(diagonal)
{
    // Fixed at a line and a half wide by a line high: a font 16 pixels high gives 24 by 16.
    setFixedSize(sizeHint());
}

QSize DiagonalSketch::sizeHint() const
{
    const int height = fontMetrics().height();
    return {height * 3 / 2, height};
}

void DiagonalSketch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by 1.5 so the 2-pixel diagonal and the outline stay inside the widget.
    const QRectF plot = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    // A little askew, as plots are: the top right corner sits lower.
    const QPointF bottomLeft = plot.bottomLeft();
    const QPointF bottomRight = plot.bottomRight();
    const QPointF topLeft = plot.topLeft();
    const QPointF topRight(plot.right(), plot.top() + plot.height() / 4);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1.0));
    painter.drawPolygon(QPolygonF{bottomLeft, bottomRight, topRight, topLeft});
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2.0));
    // Any other diagonal runs from bottom left to top right.
    if (diagonal_ == accuracy::CheckDiagonal::TopLeftToBottomRight)
        painter.drawLine(topLeft, bottomRight);
    else
        painter.drawLine(bottomLeft, topRight);
}

} // namespace app
