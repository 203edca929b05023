/*
 * Keeps one cell size's glyph images in slots: ReserveSlot finds or appends a slot, AddMaskedImage
 * fills it and counts it, and ReleaseSlot frees it for reuse.
 */
#include "controls/glyph_list.h"

#include "controls/raster_operations.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int largestCellHeight = 32768;

} // namespace

TGlyphList::TGlyphList(int width, int height) : FWidth(width), FHeight(height)
{
    if (width < 1 || height < 1 || height > largestCellHeight)
        throw std::invalid_argument("Ungültige Bildgröße");
}

int TGlyphList::ReserveSlot()
{
    const auto freeSlot = std::find(FUsed.begin(), FUsed.end(), false);
    // The index is taken before push_back, so when no slot is free it equals the old size, which
    // is the index the appended image gets.
    const auto slot = static_cast<int>(freeSlot - FUsed.begin());
    if (freeSlot == FUsed.end()) {
        QImage blank(FWidth, FHeight, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        FImages.push_back(blank);
        FUsed.push_back(true);
    } else {
        *freeSlot = true;
    }
    return slot;
}

int TGlyphList::AddMaskedImage(const QImage& image, QRgb maskColor)
{
    const int slot = ReserveSlot();
    FImages[slot] = controls::WithTransparentColor(image, maskColor);
    ++FUsedCount;
    return slot;
}

void TGlyphList::ReleaseSlot(int slot)
{
    // Out-of-range and already free slots are ignored, so releasing a slot twice lowers the used
    // count only once.
    if (slot < 0 || slot >= static_cast<int>(FUsed.size()) || !FUsed[slot])
        return;
    FUsed[slot] = false;
    --FUsedCount;
}

void TGlyphList::Draw(QPainter& painter, QPoint position, int slot) const
{
    // at throws for a slot that lies beyond the list.
    controls::DrawMasked(painter, position, FImages.at(slot));
}
