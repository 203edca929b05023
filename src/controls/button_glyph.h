#pragma once

#include "controls/glyph_layout.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>

class QPainter;
class QString;
class TGlyphList;

// The looks a button asks its glyph for; each value is also the cell of the
// glyph bitmap that serves it.
enum class TGlyphState { gsUp = 0, gsDisabled = 1, gsDown = 2 };

// One button's glyph: a bitmap of one to four equally wide cells side by
// side (up, disabled, down and a spare), cut into the images the button
// draws in its three looks. Images are made on first use, kept in the image
// list that all glyphs of the same cell size share, and given back whenever
// the bitmap or the cell count changes.
class TButtonGlyph {
public:
    // The most cells a glyph bitmap is cut into.
    static constexpr int largestCellCount = 4;

    struct Placement {
        QPoint glyphPosition;
        QRect captionRect;
    };

    TButtonGlyph();
    ~TButtonGlyph();
    TButtonGlyph(const TButtonGlyph&) = delete;
    TButtonGlyph& operator=(const TButtonGlyph&) = delete;

    const QImage& Glyph() const { return FGlyphBitmap; }
    // Takes the bitmap (sharing its pixels) and derives the cell count from
    // it: a width of n heights gives n cells, five or more squares are one
    // wide cell, and any other width keeps the count.
    void setGlyph(const QImage& bitmap);
    // For a bitmap that was drawn on or resized: unlike setGlyph the cell
    // count stays.
    void setGlyphPixels(const QImage& bitmap);

    int NumGlyphs() const { return FCellCount; }
    // 0 and below are ignored.
    void setNumGlyphs(int cellCount);

    // Called after the bitmap or the cell count changed.
    void setOnGlyphChange(std::function<void()> onGlyphChange);

    // The list slot of the state's image, cut on first use; -1 for an empty
    // bitmap. Throws std::invalid_argument "Ungültige Bildgröße" when the
    // cells are narrower than a pixel, taking no slot.
    int StateImageIndex(TGlyphState state);
    // The list holding this glyph's images, nullptr while none is made.
    const TGlyphList* ImageList() const { return FImageList; }
    void ReleaseImages();

    // Sets only the image's opaque pixels, so the face below shows through.
    void DrawGlyphImage(QPainter& painter, QPoint position, TGlyphState state);
    // Disabled: twice, in highlight one pixel down and right, then in shadow;
    // otherwise once in the painter's pen colour. No background.
    void DrawCaption(QPainter& painter, const QString& caption, const QRect& rect,
                     TGlyphState state, Qt::LayoutDirection direction) const;
    // Measures the caption in the painter's font; see CalcLayout of
    // glyph_layout.h for margin and spacing.
    Placement CalcLayout(const QPainter& painter, const QRect& client, const QString& caption,
                         TButtonLayout layout, int margin, int spacing) const;
    void Draw(QPainter& painter, const QRect& client, const QString& caption,
              TButtonLayout layout, int margin, int spacing, TGlyphState state,
              Qt::LayoutDirection direction);

private:
    void BitmapChanged();
    QImage CellImage(const QImage& bitmap, int cell, QSize cellSize) const;
    QImage DisabledFromCell(QSize cellSize) const;
    QImage EmbossedFromSingleCell(QSize cellSize) const;

    QImage FGlyphBitmap;
    TGlyphList* FImageList = nullptr;
    std::array<int, 3> FStateIndex{-1, -1, -1};
    QRgb FMaskColor = qRgb(128, 128, 0);
    int FCellCount = 1;
    std::function<void()> FOnGlyphChange;
};
