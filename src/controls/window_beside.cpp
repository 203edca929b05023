/*
 * Places a window next to the main window's frame, trying the right side before the left.
 */
#include "controls/window_beside.h"

#include <QScreen>
#include <QWidget>

namespace controls {

void PlaceWindowBeside(QWidget& window, const QWidget& mainWindow)
{
    const QRect screen = mainWindow.screen()->availableGeometry();
    const QRect main = mainWindow.frameGeometry();
    constexpr int gap = 8;
    // Both candidates keep the main window's top edge and an 8-pixel gap; when neither fits in the
    // screen's available area the window stays where it is.
    const QPoint right(main.right() + gap, main.top());
    const QPoint left(main.left() - gap - window.width(), main.top());
    if (screen.contains(QRect(right, window.size())))
        window.move(right);
    else if (screen.contains(QRect(left, window.size())))
        window.move(left);
}

} // namespace controls
