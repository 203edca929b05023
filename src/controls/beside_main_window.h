#pragma once

class QWidget;

namespace controls {

// Shrinks the window to the screen the main window is on, where it is
// larger, and to the room beside the main window, where its contents fit
// there, and puts it beside the main window: to the right where the screen
// has room, else to the left, else as far to the right as the screen allows,
// so that the main window's inputs stay in view as far as possible.
void FitBesideMainWindow(QWidget& window, const QWidget& mainWindow);

} // namespace controls
