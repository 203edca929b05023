#include "controls/beside_main_window.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace controls {

void FitBesideMainWindow(QWidget& window, const QWidget& mainWindow)
{
    const QRect screen = mainWindow.screen()->availableGeometry();
    // The frame the window manager adds, as far as it is known yet.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(window.size().boundedTo(screen.size() - frame));

    const QRect main = mainWindow.frameGeometry();
    constexpr int gap = 8;
    // Narrower, down to what its contents need, where that makes room for
    // it beside the main window.
    const int room = std::max(screen.right() - main.right(), main.left() - screen.left()) - gap -
                     frame.width();
    if (window.width() > room && room >= window.minimumSizeHint().width())
        window.resize(room, window.height());
    const QSize outer = window.size() + frame;

    const QPoint right(main.right() + gap, main.top());
    const QPoint left(main.left() - gap - outer.width(), main.top());
    QPoint place(screen.right() + 1 - outer.width(), main.top());
    if (screen.contains(QRect(right, outer)))
        place = right;
    else if (screen.contains(QRect(left, outer)))
        place = left;
    place.setY(std::clamp(place.y(), screen.top(), screen.bottom() + 1 - outer.height()));
    window.move(place);
}

} // namespace controls
