/*
 * A widget whose painting is handed over entirely to a callback; without one, paint events draw
 * nothing.
 */
#include "controls/paint_box.h"

#include <QPainter>

namespace controls {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

void PaintBox::setPaintHandler(PaintHandler handler)
{
    paintHandler_ = std::move(handler);
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!paintHandler_)
        return;
    QPainter painter(this);
    paintHandler_(painter);
}

} // namespace controls
