#pragma once

#include <QColor>

namespace controls {

// The system's button colours, taken from the application's palette so that
// they follow the desktop's colour scheme. One choice for every caller, so
// that glyph images, captions and classic faces agree:
//   face            QPalette::Button
//   highlight       QPalette::Light     (the lit edge, white on most schemes)
//   light           QPalette::Midlight  (the inner lit edge of a classic face)
//   shadow          QPalette::Dark      (the gray shadow, not the darkest one)
//   dark shadow     QPalette::Shadow    (the outer dark edge of a classic face)
//   window frame    QPalette::WindowText (black on most schemes)
QColor ButtonFaceColor();
QColor ButtonHighlightColor();
QColor ButtonLightColor();
QColor ButtonShadowColor();
QColor ButtonDarkShadowColor();
QColor WindowFrameColor();

} // namespace controls
