#pragma once

namespace command_line {

// The application object a way of running Parzello needs. Only the window
// needs a display; everything else must run where there is none, as in CI.
enum class ApplicationKind {
    // Text and files only: QCoreApplication.
    Core,
    // Paints (fonts, images, PDF, SVG) but shows nothing: QGuiApplication on
    // the offscreen platform, unless QT_QPA_PLATFORM names another.
    Painting,
    // The main window: QApplication on the desktop's platform.
    Window,
};

} // namespace command_line
