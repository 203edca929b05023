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

    // Level with the main window, as far as the screen's height allows.
    const int top = std::clamp(main.top(), screen.top(), screen.bottom() + 1 - outer.height());
    const int right = main.right() + 1 + gap;
    const int left = main.left() - gap - outer.width();
    QPoint place(screen.right() + 1 - outer.width(), top);
    if (right + outer.width() <= screen.right() + 1)
        place.setX(right);
    else if (left >= screen.left())
        place.setX(left);
    window.move(place);
}

} // namespace controls
