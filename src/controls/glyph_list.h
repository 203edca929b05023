#pragma once

#include <QImage>
#include <QPoint>

#include <vector>

class QPainter;

// One image list for glyph images of one cell size. Glyphs take slots in it
// and give them back; a freed slot is reused before the list grows, and the
// list never shrinks. The number of slots in use is the list's reference
// count: a list that has none in use may be dropped.
class TGlyphList {
public:
    // Throws std::invalid_argument "Ungültige Bildgröße" for a cell narrower
    // or lower than one pixel or higher than 32768 pixels.
    TGlyphList(int width, int height);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int UsedCount() const { return FUsedCount; }
    int ImageCount() const { return static_cast<int>(FImages.size()); }

    // Marks the lowest free slot as in use, appending a blank image when all
    // are taken. Leaves UsedCount alone: only AddMaskedImage counts.
    int ReserveSlot();

    // Puts the image into a reserved slot, transparent wherever it has the
    // mask colour, and counts the slot as used.
    int AddMaskedImage(const QImage& image, QRgb maskColor);

    // The image stays in its slot until the slot is reused.
    void ReleaseSlot(int slot);

    // Sets only the opaque pixels of the slot's image, at its own size.
    void Draw(QPainter& painter, QPoint position, int slot) const;

private:
    int FWidth;
    int FHeight;
    std::vector<QImage> FImages;
    std::vector<bool> FUsed;
    int FUsedCount = 0;
};
