#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

// The faces a push button is drawn on and the frames around them.

// Themes are in use unless the widget's style is Qt's classic "windows"
// style (for example under QT_STYLE_OVERRIDE=windows): every other style
// draws its own push buttons, as a desktop theme would. Asked afresh at
// every paint, so a change of style shows at once.
bool ThemesInUse(const QWidget& widget);

// The states of a themed push-button face. Unspecified is what an enabled
// button gets that neither has the focus nor is the window's active button;
// styles draw it as Normal.
enum class ThemedFaceState { Unspecified, Normal, Pressed, Disabled };

// The style's push-button panel filling rect, in the widget's palette.
void DrawThemedFace(QPainter& painter, const QWidget& widget, const QRect& rect,
                    ThemedFaceState state);

// The classic raised push button: a two-pixel edge lit from the top left,
// filled with the face colour. Returns the face inside the edge.
QRect DrawClassicFace(QPainter& painter, const QRect& rect);

// The classic pressed face: flat, with a one-pixel edge in the shadow colour.
void DrawClassicPressedFace(QPainter& painter, const QRect& rect);

// A one-pixel outline along the inside of rect.
void DrawOutline(QPainter& painter, const QRect& rect, const QColor& color);

// The dotted focus rectangle: every other pixel of rect's outline inverted,
// starting at its top-left corner, so it shows on any face.
void DrawFocusRect(QPainter& painter, const QRect& rect);
