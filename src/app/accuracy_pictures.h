#pragma once

#include "plan/contribution_bars.h"
#include "plan/highlighted_plot.h"
#include "plan/text_metrics_cache.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace app {

// The accuracy window's pictures side by side: the small plan with the
// suspects in colour and the check diagonals dashed, and the bar chart of
// where the area's uncertainty comes from. Both drawn by the plan's own
// layout code, as vectors, so they stay sharp at any scale.
class AccuracyPictures : public QWidget {
    Q_OBJECT

public:
    explicit AccuracyPictures(QWidget* parent = nullptr);

    // Nothing for a set that has no plot to draw.
    void SetPlot(std::optional<plan::HighlightedPlot> plot);
    void SetContributions(std::vector<plan::ContributionBar> bars);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int PlotSide() const;

    std::optional<plan::HighlightedPlot> plot_;
    std::vector<plan::ContributionBar> bars_;
    plan::TextMetricsCache measured_;
};

} // namespace app
