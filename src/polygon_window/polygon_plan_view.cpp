/*
 * Shows a polygon plan content and reports clicks on its points. Show replaces the content and
 * schedules a repaint. paintEvent draws it at the widget's current size through a canvas that
 * reuses the text metrics cache kept in the view. mousePressEvent hit-tests against the same
 * content and size, so the reported index matches what was drawn.
 */
#include "polygon_window/polygon_plan_view.h"

#include "painting/painter_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace polygon_window {

namespace {

// Device units around a point within which a click means it.
constexpr int clickReach = 10;

} // namespace

PolygonPlanView::PolygonPlanView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(300, 240);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void PolygonPlanView::Show(plan::PolygonPlanContent content)
{
    content_ = std::move(content);
    update();
}

void PolygonPlanView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBackground(palette().base());
    painter.setBrush(palette().base());
    painting::PainterCanvas canvas(painter, measured_);
    plan::DrawPolygonPlan(canvas, content_, width(), height());
}

void PolygonPlanView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int point = plan::PointNear(content_, width(), height(), at.x(), at.y(), clickReach);
    if (point >= 0)
        emit pointClicked(point);
    // The press still goes on to QWidget, whether or not a point was hit.
    QWidget::mousePressEvent(event);
}

} // namespace polygon_window
