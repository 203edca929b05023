#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

class QPainter;

namespace controls {

// The few raster operations the glyph images are made of. A mask is a
// QImage in Format_MonoLSB whose pixel index 1 marks a set pixel.

// Set where the picture has exactly the colour (alpha ignored), clear
// elsewhere.
QImage MaskOfColor(const QImage& picture, QRgb color);

// Paints the brush colour into every pixel of target that lies under a set
// pixel of the mask placed at offset; every other pixel of target stays.
// The mask may hang over the target's edges.
void PaintBrushWhereMaskSet(QImage& target, const QImage& mask, QPoint offset, QColor brush);

// The picture with every pixel of the transparent colour made fully
// transparent and every other one fully opaque.
QImage WithTransparentColor(const QImage& picture, QRgb transparentColor);

// Draws a picture made by WithTransparentColor so that only its opaque
// pixels are set and whatever lies below shows through the others.
void DrawMasked(QPainter& painter, QPoint position, const QImage& maskedPicture);

} // namespace controls
