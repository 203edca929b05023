/*
 * Reads each button colour from the Active group of the application palette at the time of the
 * call, so a changed colour scheme shows up on the next call.
 */
#include "controls/system_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace controls {

namespace {

QColor SystemColor(QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(QPalette::Active, role);
}

} // namespace

QColor ButtonFaceColor()
{
    return SystemColor(QPalette::Button);
}

QColor ButtonHighlightColor()
{
    return SystemColor(QPalette::Light);
}

QColor ButtonLightColor()
{
    return SystemColor(QPalette::Midlight);
}

QColor ButtonShadowColor()
{
    return SystemColor(QPalette::Dark);
}

QColor ButtonDarkShadowColor()
{
    return SystemColor(QPalette::Shadow);
}

QColor WindowFrameColor()
{
    return SystemColor(QPalette::WindowText);
}

} // namespace controls
