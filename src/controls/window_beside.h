#pragma once

class QWidget;

namespace controls {

// Moves the window beside the main window, to its right or else to its
// left, where the screen has room for it; elsewhere the window manager
// decides.
void PlaceWindowBeside(QWidget& window, const QWidget& mainWindow);

} // namespace controls
