/*
 * Per-pixel QImage helpers for glyph images: colour masks, painting through a mask, turning a key
 * colour transparent, and drawing the result with alpha blending.
 */
#include "controls/raster_operations.h"

#include <QPainter>

namespace controls {

namespace {

bool SameColor(QRgb a, QRgb b)
{
    // RGB_MASK drops alpha, so pixels match on red, green and blue alone.
    return (a & RGB_MASK) == (b & RGB_MASK);
}

} // namespace

QImage MaskOfColor(const QImage& picture, QRgb color)
{
    QImage mask(picture.size(), QImage::Format_MonoLSB);
    // Every pixel starts at index 0, clear, before the matching ones get index 1.
    mask.fill(0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (SameColor(picture.pixel(x, y), color))
                mask.setPixel(x, y, 1);
    return mask;
}

void PaintBrushWhereMaskSet(QImage& target, const QImage& mask, QPoint offset, QColor brush)
{
    // Only the overlap of target and shifted mask is visited, so a mask over an edge is clipped;
    // each mask pixel is read at the target position minus offset.
    const QRect inTarget = target.rect() & mask.rect().translated(offset);
    for (int y = inTarget.top(); y <= inTarget.bottom(); ++y)
        for (int x = inTarget.left(); x <= inTarget.right(); ++x)
            if (mask.pixelIndex(x - offset.x(), y - offset.y()) == 1)
                target.setPixelColor(x, y, brush);
}

QImage WithTransparentColor(const QImage& picture, QRgb transparentColor)
{
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y)
        for (int x = 0; x < masked.width(); ++x) {
            const QRgb pixel = masked.pixel(x, y);
            // ORing with the inverse of RGB_MASK sets alpha to 255, so partly transparent pixels
            // of the picture become opaque.
            masked.setPixel(x, y, SameColor(pixel, transparentColor) ? qRgba(0, 0, 0, 0)
                                                                     : pixel | ~RGB_MASK);
        }
    return masked;
}

void DrawMasked(QPainter& painter, QPoint position, const QImage& maskedPicture)
{
    painter.save();
    // SourceOver leaves the destination unchanged under transparent pixels; save and restore give
    // the painter back its old mode.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(position, maskedPicture);
    painter.restore();
}

} // namespace controls
