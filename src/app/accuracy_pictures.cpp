#include "app/accuracy_pictures.h"

#include "painting/painter_canvas.h"

#include <QPainter>

#include <utility>

namespace app {

AccuracyPictures::AccuracyPictures(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void AccuracyPictures::SetPlot(std::optional<plan::HighlightedPlot> plot)
{
    plot_ = std::move(plot);
    update();
}

void AccuracyPictures::SetContributions(std::vector<plan::ContributionBar> bars)
{
    const bool heightChanges = bars.size() != bars_.size();
    bars_ = std::move(bars);
    if (heightChanges)
        updateGeometry();
    update();
}

// Eight lines of text high: room for the chart's eight sources.
int AccuracyPictures::PlotSide() const
{
    return fontMetrics().height() * 8;
}

QSize AccuracyPictures::sizeHint() const
{
    const int barsHeight =
        static_cast<int>(bars_.size()) * (fontMetrics().height() * 5 / 4);
    return {PlotSide() * 3, std::max(PlotSide(), barsHeight)};
}

void AccuracyPictures::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBrush(palette().color(QPalette::Window));
    painting::PainterCanvas canvas(painter, measured_);
    const int side = std::min(PlotSide(), height());
    if (plot_) {
        painter.fillRect(0, 0, side, side, Qt::white);
        DrawHighlightedPlot(canvas, *plot_, side, side);
    }
    const int gap = fontMetrics().height();
    painter.translate(side + gap, 0);
    plan::DrawContributionBars(canvas, bars_, width() - side - gap);
}

} // namespace app
