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
    bars_ = std::move(bars);
    update();
}

// Room for the chart's eight sources, seven readings and the tape, in rows
// of a line and a quarter, whether or not there are figures: the window
// keeps its layout while the user types.
int AccuracyPictures::PlotSide() const
{
    return fontMetrics().height() * 10;
}

QSize AccuracyPictures::sizeHint() const
{
    return {PlotSide() * 3, PlotSide()};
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
