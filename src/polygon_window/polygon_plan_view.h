#pragma once

#include "plan/polygon_plan.h"
#include "plan/text_metrics_cache.h"

#include <QWidget>

namespace polygon_window {

// The live plan of the polygon window; a click on a point says which.
class PolygonPlanView : public QWidget {
    Q_OBJECT

public:
    explicit PolygonPlanView(QWidget* parent = nullptr);

    void Show(plan::PolygonPlanContent content);
    const plan::PolygonPlanContent& Content() const { return content_; }

signals:
    // The index into the content's points.
    void pointClicked(int point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    plan::PolygonPlanContent content_;
    plan::TextMetricsCache measured_;
};

} // namespace polygon_window
