/*
 * Paints push-button faces either through the widget's style or as a classic bevel of one-pixel
 * edge rings in the system colours, where each ring takes a pixel off every side. The focus
 * rectangle inverts pixels, so it shows on either kind of face.
 */
#include "controls/button_face.h"

#include "controls/system_colors.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

QStyle::State StyleStateOf(ThemedFaceState state)
{
    switch (state) {
    case ThemedFaceState::Unspecified:
        return QStyle::State_Enabled;
    case ThemedFaceState::Normal:
        return QStyle::State_Enabled | QStyle::State_Raised;
    case ThemedFaceState::Pressed:
        return QStyle::State_Enabled | QStyle::State_Sunken;
    case ThemedFaceState::Disabled:
        return QStyle::State_None;
    }
    return QStyle::State_None;
}

// One line of the edge: top and left in the first colour, bottom and right
// in the second, each pixel painted once.
void DrawEdgeRing(QPainter& painter, const QRect& rect, const QColor& topLeft,
                  const QColor& bottomRight)
{
    // The top row stops short of the right corner and the left column skips both corners, so the
    // top-right and bottom-left corners take the second colour.
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
    painter.fillRect(rect.left(), rect.top() + 1, 1, rect.height() - 2, topLeft);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height() - 1, bottomRight);
}

} // namespace

bool ThemesInUse(const QWidget& widget)
{
    return widget.style()->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive) != 0;
}

void DrawThemedFace(QPainter& painter, const QWidget& widget, const QRect& rect,
                    ThemedFaceState state)
{
    QStyleOptionButton option;
    option.initFrom(&widget);
    option.rect = rect;
    // This replaces the state that initFrom copied from the widget, so focus and hover reach the
    // style only through the state passed in.
    option.state = StyleStateOf(state);
    widget.style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, &widget);
}

QRect DrawClassicFace(QPainter& painter, const QRect& rect)
{
    DrawEdgeRing(painter, rect, ButtonHighlightColor(), ButtonDarkShadowColor());
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    DrawEdgeRing(painter, inner, ButtonLightColor(), ButtonShadowColor());
    // A 75x25 rect leaves a 71x21 face.
    const QRect face = inner.adjusted(1, 1, -1, -1);
    painter.fillRect(face, ButtonFaceColor());
    return face;
}

void DrawClassicPressedFace(QPainter& painter, const QRect& rect)
{
    DrawOutline(painter, rect, ButtonShadowColor());
    painter.fillRect(rect.adjusted(1, 1, -1, -1), ButtonFaceColor());
}

void DrawOutline(QPainter& painter, const QRect& rect, const QColor& color)
{
    DrawEdgeRing(painter, rect, color, color);
}

void DrawFocusRect(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    const auto invertOnDot = [&](int x, int y) {
        // A pixel is inverted when its distances from the top-left corner along both axes add up
        // to an even number. The loops skip the corners already done, and the second row or column
        // of a one-pixel-thin rect, because a second XOR would undo the dot.
        if ((x - rect.left() + y - rect.top()) % 2 == 0)
            painter.drawPoint(x, y);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        invertOnDot(x, rect.top());
        if (rect.bottom() != rect.top())
            invertOnDot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        invertOnDot(rect.left(), y);
        if (rect.right() != rect.left())
            invertOnDot(rect.right(), y);
    }
    painter.restore();
}
