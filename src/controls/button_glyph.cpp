/*
 * Cuts a glyph bitmap, a strip of equal cells side by side, into one image per button state. It
 * keeps those images in a shared glyph cache and draws the right one, with the caption, where the
 * layout puts them. Setting the bitmap or the cell count takes a new transparent colour, releases
 * every cached image and calls the change callback. Each state's image is then made on its first
 * draw, and its slot is kept until the next release.
 */
#include "controls/button_glyph.h"

#include "controls/glyph_cache.h"
#include "controls/raster_operations.h"
#include "controls/shared_glyph_cache.h"
#include "controls/system_colors.h"

#include <QPainter>

namespace {

constexpr int captionFlags = Qt::AlignCenter | Qt::TextShowMnemonic;

int StateIndex(TGlyphState state)
{
    return static_cast<int>(state);
}

// The colour a bitmap is transparent in: that of its bottom-left pixel, or
// white for a monochrome bitmap.
QRgb TransparentColorOf(const QImage& bitmap)
{
    if (bitmap.depth() == 1)
        return qRgb(255, 255, 255);
    return bitmap.pixel(0, bitmap.height() - 1);
}

QRgb BottomLeftPixel(const QImage& image)
{
    return image.pixel(0, image.height() - 1);
}

} // namespace

TButtonGlyph::TButtonGlyph()
{
    controls::EnsureSharedGlyphCache();
}

TButtonGlyph::~TButtonGlyph()
{
    ReleaseImages();
    controls::FreeSharedGlyphCacheIfEmpty();
}

void TButtonGlyph::setGlyph(const QImage& bitmap)
{
    setGlyphPixels(bitmap);
    // A 64x16 strip counts as four cells, an 80x16 one (five cells) falls back to one, and a 40x16
    // one leaves the cell count as it was.
    if (FGlyphBitmap.isNull() || FGlyphBitmap.width() % FGlyphBitmap.height() != 0)
        return;
    const int squares = FGlyphBitmap.width() / FGlyphBitmap.height();
    setNumGlyphs(squares > TButtonGlyph::largestCellCount ? 1 : squares);
}

void TButtonGlyph::setGlyphPixels(const QImage& bitmap)
{
    FGlyphBitmap = bitmap;
    BitmapChanged();
}

void TButtonGlyph::setNumGlyphs(int cellCount)
{
    // Zero and negative counts are ignored. The images cut for the old count have the wrong cell
    // size, so they are released before the count changes.
    if (cellCount == FCellCount || cellCount <= 0)
        return;
    ReleaseImages();
    FCellCount = cellCount;
    BitmapChanged();
}

void TButtonGlyph::setOnGlyphChange(std::function<void()> onGlyphChange)
{
    FOnGlyphChange = std::move(onGlyphChange);
}

void TButtonGlyph::BitmapChanged()
{
    // An empty bitmap has no pixel to take the colour from; it makes no
    // image either, so the old colour does no harm.
    if (!FGlyphBitmap.isNull())
        FMaskColor = TransparentColorOf(FGlyphBitmap);
    ReleaseImages();
    if (FOnGlyphChange)
        FOnGlyphChange();
}

void TButtonGlyph::ReleaseImages()
{
    // A slot of -1 marks a state with no image yet. Every slot goes back to its list before the
    // list itself is handed to the shared cache to drop.
    for (int& slot : FStateIndex) {
        if (slot != -1)
            FImageList->ReleaseSlot(slot);
        slot = -1;
    }
    if (FImageList != nullptr)
        controls::SharedGlyphCache()->DropListIfUnused(FImageList);
    FImageList = nullptr;
}

int TButtonGlyph::StateImageIndex(TGlyphState state)
{
    // With fewer than three cells there is no pressed cell, so a pressed button uses the up image
    // and shares its slot.
    if (state == TGlyphState::gsDown && FCellCount < 3)
        state = TGlyphState::gsUp;
    int& slot = FStateIndex[StateIndex(state)];
    if (slot != -1)
        return slot;
    if (FGlyphBitmap.isNull())
        return -1;

    // A 64x16 strip with four cells gives 16x16 images, and the list comes from the shared cache
    // for that size.
    const QSize cellSize(FGlyphBitmap.width() / FCellCount, FGlyphBitmap.height());
    if (FImageList == nullptr)
        FImageList =
            &controls::EnsureSharedGlyphCache().ListForSize(cellSize.width(), cellSize.height());

    if (state == TGlyphState::gsDisabled) {
        // Two or more cells give a disabled cell to recolour; a single cell has only its black
        // pixels to emboss.
        const QImage disabled =
            FCellCount >= 2 ? DisabledFromCell(cellSize) : EmbossedFromSingleCell(cellSize);
        // The mask colour is read from the finished image, because recolouring turns the
        // transparent colour into the face colour.
        slot = FImageList->AddMaskedImage(disabled, BottomLeftPixel(disabled));
    } else {
        const int cell = StateIndex(state) < FCellCount ? StateIndex(state) : 0;
        const QImage image = CellImage(FGlyphBitmap, cell, cellSize);
        slot = FImageList->AddMaskedImage(image, BottomLeftPixel(image));
    }
    return slot;
}

QImage TButtonGlyph::CellImage(const QImage& bitmap, int cell, QSize cellSize) const
{
    return bitmap.copy(QRect(QPoint(cell * cellSize.width(), 0), cellSize))
        .convertToFormat(QImage::Format_RGB32);
}

// The disabled cell with white, gray and the transparent colour turned into
// the system's highlight, shadow and face colours. Every rule looks at the
// untouched cell, so a pixel that two rules match takes the later colour.
QImage TButtonGlyph::DisabledFromCell(QSize cellSize) const
{
    const QImage cell = CellImage(FGlyphBitmap, StateIndex(TGlyphState::gsDisabled), cellSize);
    const std::pair<QRgb, QColor> rules[] = {
        {qRgb(255, 255, 255), controls::ButtonHighlightColor()},
        {qRgb(128, 128, 128), controls::ButtonShadowColor()},
        {FMaskColor, controls::ButtonFaceColor()},
    };
    QImage disabled = cell;
    // With a white transparent colour, as a monochrome glyph gets, white pixels end up in the face
    // colour rather than the highlight.
    for (const auto& [from, to] : rules)
        controls::PaintBrushWhereMaskSet(disabled, controls::MaskOfColor(cell, from), QPoint(0, 0),
                                         to);
    return disabled;
}

// Only the black pixels of a one-cell glyph survive, as a shadow-coloured
// picture with a highlight-coloured edge one pixel down and right, on the
// face colour that the mask then makes transparent.
QImage TButtonGlyph::EmbossedFromSingleCell(QSize cellSize) const
{
    const QImage black = controls::MaskOfColor(CellImage(FGlyphBitmap, 0, cellSize), qRgb(0, 0, 0));
    QImage embossed(cellSize, QImage::Format_RGB32);
    embossed.fill(controls::ButtonFaceColor());
    // The highlight goes first and the shadow over it. A black pixel at (3,3) thus leaves shadow
    // at (3,3) and highlight at (4,4), where the highlight shows only if no shadow covers it.
    controls::PaintBrushWhereMaskSet(embossed, black, QPoint(1, 1),
                                     controls::ButtonHighlightColor());
    controls::PaintBrushWhereMaskSet(embossed, black, QPoint(0, 0), controls::ButtonShadowColor());
    return embossed;
}

void TButtonGlyph::DrawGlyphImage(QPainter& painter, QPoint position, TGlyphState state)
{
    if (FGlyphBitmap.isNull())
        return;
    const int slot = StateImageIndex(state);
    // A non-null bitmap makes StateImageIndex set up the list, so FImageList is set here.
    FImageList->Draw(painter, position, slot);
}

void TButtonGlyph::DrawCaption(QPainter& painter, const QString& caption, const QRect& rect,
                               TGlyphState state, Qt::LayoutDirection direction) const
{
    painter.save();
    painter.setLayoutDirection(direction);
    painter.setBrush(Qt::NoBrush);
    // The disabled caption is drawn twice: first in the highlight colour one pixel down and right,
    // then in the shadow colour on top, so it looks engraved.
    if (state == TGlyphState::gsDisabled) {
        painter.setPen(controls::ButtonHighlightColor());
        painter.drawText(rect.translated(1, 1), captionFlags, caption);
        painter.setPen(controls::ButtonShadowColor());
    }
    painter.drawText(rect, captionFlags, caption);
    painter.restore();
}

TButtonGlyph::Placement TButtonGlyph::CalcLayout(const QPainter& painter, const QRect& client,
                                                  const QString& caption, TButtonLayout layout,
                                                  int margin, int spacing) const
{
    controls::LayoutSize glyphSize;
    if (!FGlyphBitmap.isNull())
        glyphSize = {FGlyphBitmap.width() / FCellCount, FGlyphBitmap.height()};
    controls::LayoutSize captionSize;
    if (!caption.isEmpty()) {
        // The caption is measured within the client width with mnemonics shown, so the ampersand
        // of "&OK" takes no width.
        const QRect measured = painter.fontMetrics().boundingRect(
            QRect(0, 0, client.width(), 0), Qt::TextShowMnemonic, caption);
        captionSize = {measured.width(), measured.height()};
    }
    // The layout rectangle's right and bottom lie one past the last pixel, so a client at (1,1)
    // sized 73x23 becomes 1,1 to 74,24. The caption rect comes back by the reverse subtraction.
    const controls::LayoutRect clientRect{client.left(), client.top(),
                                          client.left() + client.width(),
                                          client.top() + client.height()};
    const controls::GlyphPlacement placed =
        controls::CalcLayout(clientRect, glyphSize, captionSize, layout, margin, spacing);
    const controls::LayoutRect& text = placed.captionRect;
    return {QPoint(placed.glyphPosition.x, placed.glyphPosition.y),
            QRect(text.left, text.top, text.right - text.left, text.bottom - text.top)};
}

void TButtonGlyph::Draw(QPainter& painter, const QRect& client, const QString& caption,
                        TButtonLayout layout, int margin, int spacing, TGlyphState state,
                        Qt::LayoutDirection direction)
{
    const Placement placement =
        CalcLayout(painter, client, caption, layout, margin, spacing);
    DrawGlyphImage(painter, placement.glyphPosition, state);
    DrawCaption(painter, caption, placement.captionRect, state, direction);
}
