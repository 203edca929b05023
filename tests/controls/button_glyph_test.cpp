/*
 * Tests TButtonGlyph, which cuts a bitmap into state cells, registers each state's image in a
 * TGlyphList taken from a shared cache, and lays out and draws glyph and caption. It also tests
 * TGlyphList's slot reuse on its own. DrawnLook paints one state onto a canvas filled with the
 * canvas test colour and reads it back as pixel-art letters, so transparent parts show up as
 * canvas. init and cleanup both require that no shared cache exists, so each test must destroy or
 * release every glyph image it created. The cache appears on first need and disappears when a
 * glyph goes while it is empty.
 */
#include "controls/button_glyph.h"
#include "controls/glyph_cache.h"
#include "controls/glyph_list.h"
#include "controls/shared_glyph_cache.h"
#include "support/pixel_art.h"

#include <QPainter>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

QImage Filled(int width, int height, QRgb color)
{
    // Format_RGB32 gives every pixel full alpha, so pixel() compares equal to plain qRgb values.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

QStringList DrawnLook(TButtonGlyph& glyph, TGlyphState state, QSize canvasSize)
{
    QImage canvas = Filled(canvasSize.width(), canvasSize.height(), testcolors::canvas);
    QPainter painter(&canvas);
    // The glyph is drawn at the origin, and callers size the canvas to one cell, so the letters
    // cover exactly the cell drawn.
    glyph.DrawGlyphImage(painter, QPoint(0, 0), state);
    // The painter is ended before AsPixelArt reads the image, so all drawing is finished.
    painter.end();
    return AsPixelArt(canvas);
}

QFont PixelExactFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    // Without antialiasing, caption pixels take only the pen or palette colours, which the caption
    // pixel counts depend on.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

class ButtonGlyphTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoCellGlyphInItsThreeLooks();
    void laterColourRuleWinsOnTheDisabledCell();
    void threeCellGlyphShowsCellTwoWhenDown();
    void fiveSquaresAreOneWideCell();
    void widthOfNoWholeCellCountKeepsTheCount();
    void oneCellGlyphDrawnDisabledIsEmbossed_data();
    void oneCellGlyphDrawnDisabledIsEmbossed();
    void fewerCellsMakeTheDisabledImageEmbossed();
    void imagesAreKeptUntilTheBitmapChanges();
    void changesNotifyTheOwner();
    void freedSlotIsReusedBeforeTheListGrows();
    void glyphsOfOneCellSizeShareOneList();
    void cellNarrowerThanAPixelIsRefused();
    void emptyBitmapDrawsNothing();
    void disabledCaptionIsDrawnTwice();
    void ampersandOnlyMarksTheAccelerator();
    void drawPutsGlyphAndCaptionWhereTheLayoutSays();
};

void ButtonGlyphTest::initTestCase()
{
    // The palette is set once so that the highlight, shadow and face colours match the testcolors
    // values used in the expectations.
    UseTestButtonPalette();
}

void ButtonGlyphTest::init()
{
    QVERIFY(controls::SharedGlyphCache() == nullptr);
}

void ButtonGlyphTest::cleanup()
{
    // Every test gives back all it made, so the cache is gone again.
    QVERIFY(controls::SharedGlyphCache() == nullptr);
}

void ButtonGlyphTest::twoCellGlyphInItsThreeLooks()
{
    // A 36 by 18 bitmap gives two 18 by 18 cells; the first cell's marks are at x 5 to 8, and the
    // second cell's start at x 18.
    QImage bitmap = Filled(36, 18, testcolors::olive);
    bitmap.setPixel(5, 5, qRgb(255, 0, 0));
    bitmap.setPixel(6, 5, qRgb(0, 0, 0));
    bitmap.setPixel(7, 5, qRgb(255, 255, 255));
    bitmap.setPixel(8, 5, qRgb(128, 128, 128));
    bitmap.setPixel(18 + 1, 1, qRgb(255, 255, 255));
    bitmap.setPixel(18 + 2, 2, qRgb(128, 128, 128));
    bitmap.setPixel(18 + 3, 3, qRgb(0, 0, 255));
    bitmap.setPixel(18 + 4, 4, qRgb(0, 0, 0));
    TButtonGlyph glyph;
    glyph.setGlyph(bitmap);
    QCOMPARE(glyph.NumGlyphs(), 2);

    QImage up = Filled(18, 18, testcolors::canvas);
    up.setPixel(5, 5, qRgb(255, 0, 0));
    up.setPixel(6, 5, qRgb(0, 0, 0));
    up.setPixel(7, 5, qRgb(255, 255, 255));
    up.setPixel(8, 5, qRgb(128, 128, 128));
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsUp, {18, 18}), AsPixelArt(up));
    // With two cells, the up and down states share the first cell and the same list index.
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsDown, {18, 18}), AsPixelArt(up));
    QCOMPARE(glyph.StateImageIndex(TGlyphState::gsDown),
             glyph.StateImageIndex(TGlyphState::gsUp));

    // White, gray and olive become highlight, shadow and face, and the face
    // is transparent; other colours stay.
    QImage disabled = Filled(18, 18, testcolors::canvas);
    disabled.setPixel(1, 1, testcolors::highlight);
    disabled.setPixel(2, 2, testcolors::shadow);
    disabled.setPixel(3, 3, qRgb(0, 0, 255));
    disabled.setPixel(4, 4, qRgb(0, 0, 0));
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsDisabled, {18, 18}), AsPixelArt(disabled));
}

void ButtonGlyphTest::laterColourRuleWinsOnTheDisabledCell()
{
    // The transparent colour here is gray, so gray becomes face, not shadow.
    TButtonGlyph glyph;
    glyph.setGlyph(PixelArt({"k.ka", "a.aw"}));
    QCOMPARE(glyph.NumGlyphs(), 2);
    // With gray as the transparent colour, the disabled cell's two gray pixels show the canvas,
    // black stays black, and white becomes highlight.
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsDisabled, {2, 2}), QStringList({"k_", "_H"}));
}

void ButtonGlyphTest::threeCellGlyphShowsCellTwoWhenDown()
{
    TButtonGlyph glyph;
    // In a 12 by 4 bitmap, cells of 4 by 4 give a count of three: up, disabled and down in that
    // order.
    glyph.setGlyph(PixelArt({"r...b...g...", "....a...w...", "............", "............"}));
    QCOMPARE(glyph.NumGlyphs(), 3);
    const QSize cell(4, 4);
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsUp, cell),
             QStringList({"r___", "____", "____", "____"}));
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsDisabled, cell),
             QStringList({"b___", "S___", "____", "____"}));
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsDown, cell),
             QStringList({"g___", "w___", "____", "____"}));
    QVERIFY(glyph.StateImageIndex(TGlyphState::gsDown) !=
            glyph.StateImageIndex(TGlyphState::gsUp));
}

void ButtonGlyphTest::fiveSquaresAreOneWideCell()
{
    TButtonGlyph glyph;
    glyph.setGlyph(PixelArt({"r...b...g...k...w...", "...................."}));
    QCOMPARE(glyph.NumGlyphs(), 1);
    // A 20 by 2 bitmap is taken as a single cell of full width, so the up look is the whole
    // picture.
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsUp, {20, 2}),
             QStringList({"r___b___g___k___w___", "____________________"}));
}

void ButtonGlyphTest::widthOfNoWholeCellCountKeepsTheCount()
{
    TButtonGlyph glyph;
    glyph.setGlyph(PixelArt({"r...b...", "........", "........", "........"}));
    QCOMPARE(glyph.NumGlyphs(), 2);
    // The width 10 does not give whole 4-pixel cells, so the previous count of 2 stays and each
    // cell is 10 / 2 = 5 wide.
    glyph.setGlyph(PixelArt({"r....b....", "..........", "..........", ".........."}));
    QCOMPARE(glyph.NumGlyphs(), 2);
    // On the 6-pixel canvas, column 5 shows canvas, because only the 5 columns of the first cell
    // are drawn.
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsUp, {6, 4}),
             QStringList({"r_____", "______", "______", "______"}));
    QCOMPARE(glyph.ImageList()->Width(), 5);
}

void ButtonGlyphTest::oneCellGlyphDrawnDisabledIsEmbossed_data()
{
    QTest::addColumn<QStringList>("bitmap");
    QTest::addColumn<QStringList>("expected");
    // Black turns shadow, the pixel below right of it highlight unless it is
    // black itself, and everything else face, which is transparent.
    QTest::newRow("black pixels") << QStringList{"k....", ".k...", "..kr.", ".....", "....k"}
                                  << QStringList{"S____", "_S___", "__S__", "___H_", "____S"};
    QTest::newRow("no black pixel") << QStringList{"r.b", "wa.", "..g"}
                                    << QStringList{"___", "___", "___"};
}

void ButtonGlyphTest::oneCellGlyphDrawnDisabledIsEmbossed()
{
    QFETCH(QStringList, bitmap);
    QFETCH(QStringList, expected);
    TButtonGlyph glyph;
    glyph.setGlyph(PixelArt(bitmap));
    QCOMPARE(glyph.NumGlyphs(), 1);
    // A one-cell glyph is drawn whole, so the canvas is as large as the bitmap itself.
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsDisabled, PixelArt(bitmap).size()), expected);
}

void ButtonGlyphTest::fewerCellsMakeTheDisabledImageEmbossed()
{
    TButtonGlyph glyph;
    glyph.setGlyph(PixelArt({"k...w...", "........", "........", ".......k"}));
    // With one cell, the whole 8 by 4 picture is the glyph, and the disabled look is embossed from
    // it instead of taken from the former second cell. Black at (0, 0) gives shadow with highlight
    // at (1, 1); black at (7, 3) has no pixel below right.
    glyph.setNumGlyphs(1);
    QCOMPARE(glyph.NumGlyphs(), 1);
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsDisabled, {8, 4}),
             QStringList({"S_______", "_H______", "________", "_______S"}));
}

void ButtonGlyphTest::imagesAreKeptUntilTheBitmapChanges()
{
    TButtonGlyph glyph;
    glyph.setGlyph(PixelArt({"r...b...", "........", "........", "........"}));
    const int up = glyph.StateImageIndex(TGlyphState::gsUp);
    // Asking again returns the same index without adding an image, so only one slot is used.
    QCOMPARE(glyph.StateImageIndex(TGlyphState::gsUp), up);
    QCOMPARE(glyph.ImageList()->UsedCount(), 1);

    // Zero is no valid count: the images stay, and in changesNotifyTheOwner no notice is sent for
    // it.
    glyph.setNumGlyphs(0);
    QCOMPARE(glyph.ImageList()->UsedCount(), 1);

    // A new bitmap gives the images back; the next look is cut afresh.
    glyph.setGlyph(PixelArt({"g...b...", "........", "........", "........"}));
    // The list is released along with the images and stays null until a look is next needed.
    QVERIFY(glyph.ImageList() == nullptr);
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsUp, {1, 1}), QStringList({"g"}));
}

void ButtonGlyphTest::changesNotifyTheOwner()
{
    TButtonGlyph glyph;
    int notices = 0;
    glyph.setOnGlyphChange([&] { ++notices; });
    glyph.setGlyph(PixelArt({"r...", "...."}));
    // Setting a bitmap may notify more than once, so only "at least one" is required.
    QVERIFY(notices >= 1);
    notices = 0;
    glyph.setNumGlyphs(1);
    QCOMPARE(notices, 1);
    glyph.setNumGlyphs(0);
    // Setting 0 and then the current count of 1 changes nothing, so no further notice arrives.
    glyph.setNumGlyphs(1);
    QCOMPARE(notices, 1);
}

void ButtonGlyphTest::freedSlotIsReusedBeforeTheListGrows()
{
    TGlyphList list(2, 2);
    const QImage image = PixelArt({"r.", ".."});
    // Indices are handed out in order from 0 while no slot is free.
    QCOMPARE(list.AddMaskedImage(image, testcolors::olive), 0);
    QCOMPARE(list.AddMaskedImage(image, testcolors::olive), 1);
    QCOMPARE(list.AddMaskedImage(image, testcolors::olive), 2);
    list.ReleaseSlot(1);
    // Releasing the same slot twice only counts once, so the used count drops from 3 to 2, not to
    // 1.
    list.ReleaseSlot(1);
    QCOMPARE(list.UsedCount(), 2);
    // The freed slot 1 is reused, and the image count stays 3.
    QCOMPARE(list.AddMaskedImage(image, testcolors::olive), 1);
    QCOMPARE(list.ImageCount(), 3);
    QCOMPARE(list.UsedCount(), 3);

    // A reserved slot is taken but not yet counted.
    QCOMPARE(list.ReserveSlot(), 3);
    QCOMPARE(list.UsedCount(), 3);
    QCOMPARE(list.ImageCount(), 4);
}

void ButtonGlyphTest::glyphsOfOneCellSizeShareOneList()
{
    auto first = std::make_unique<TButtonGlyph>();
    auto second = std::make_unique<TButtonGlyph>();
    first->setGlyph(PixelArt({"r...b...", "........", "........", "........"}));
    second->setGlyph(PixelArt({"g...", "....", "....", "...."}));
    // The calls force both glyphs to cut their up images; the first glyph's two cells and the
    // second glyph's single cell are all 4 by 4, so they share one list.
    first->StateImageIndex(TGlyphState::gsUp);
    second->StateImageIndex(TGlyphState::gsUp);
    QVERIFY(first->ImageList() != nullptr);
    QCOMPARE(first->ImageList(), second->ImageList());

    // The first glyph's release leaves the second glyph's image in the cache, which can still draw
    // it.
    first->ReleaseImages();
    QVERIFY(!controls::SharedGlyphCache()->IsEmpty());
    QCOMPARE(DrawnLook(*second, TGlyphState::gsUp, {1, 1}), QStringList({"g"}));

    second->ReleaseImages();
    // The cache is now empty but still exists; it is only freed when a glyph is destroyed.
    QVERIFY(controls::SharedGlyphCache()->IsEmpty());

    // The first glyph to go finds the cache empty and frees it; the other
    // one makes a new cache when it needs an image again.
    first.reset();
    QVERIFY(controls::SharedGlyphCache() == nullptr);
    QCOMPARE(DrawnLook(*second, TGlyphState::gsUp, {1, 1}), QStringList({"g"}));
    QVERIFY(controls::SharedGlyphCache() != nullptr);
    // Destroying the second glyph as well frees the new cache, as cleanup requires.
    second.reset();
}

void ButtonGlyphTest::cellNarrowerThanAPixelIsRefused()
{
    TButtonGlyph glyph;
    glyph.setGlyph(PixelArt({"rrr", "...", "...", "...", "..."}));
    // Four cells in 3 pixels give 3 / 4 = 0 in integer division, a cell with no width.
    glyph.setNumGlyphs(4);
    try {
        glyph.StateImageIndex(TGlyphState::gsUp);
        QFAIL("a cell 0 pixels wide was cut");
    } catch (const std::invalid_argument& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Ungültige Bildgröße"));
    }
    // The failed cut assigns no list, and the cache is left empty; it goes when the glyph leaves
    // scope, which cleanup checks.
    QVERIFY(glyph.ImageList() == nullptr);
    QVERIFY(controls::SharedGlyphCache()->IsEmpty());
}

void ButtonGlyphTest::emptyBitmapDrawsNothing()
{
    TButtonGlyph glyph;
    // With no bitmap there is no image, so the index is -1 and drawing leaves the canvas
    // untouched.
    QCOMPARE(glyph.StateImageIndex(TGlyphState::gsUp), -1);
    QCOMPARE(DrawnLook(glyph, TGlyphState::gsDisabled, {2, 1}), QStringList({"__"}));

    QImage canvas = Filled(10, 10, testcolors::canvas);
    QPainter painter(&canvas);
    const TButtonGlyph::Placement placement =
        glyph.CalcLayout(painter, QRect(0, 0, 10, 10), QString(), TButtonLayout::blGlyphLeft, -1, 4);
    // With no glyph and no caption, the position is the centre of the 10 by 10 rectangle, (10 - 0
    // + 1) / 2 = 5 on each axis, and working out the layout creates no list.
    QCOMPARE(placement.glyphPosition, QPoint(5, 5));
    QVERIFY(glyph.ImageList() == nullptr);
}

void ButtonGlyphTest::disabledCaptionIsDrawnTwice()
{
    TButtonGlyph glyph;
    QImage canvas = Filled(40, 20, testcolors::canvas);
    QPainter painter(&canvas);
    painter.setFont(PixelExactFont());
    painter.setPen(QColor(0, 0, 0));
    // The 30 by 16 caption rectangle leaves room on the 40 by 20 canvas for the copy offset by one
    // pixel.
    glyph.DrawCaption(painter, QStringLiteral("Ab"), QRect(0, 0, 30, 16),
                      TGlyphState::gsDisabled, Qt::LeftToRight);
    painter.end();

    // The highlight copy lies one pixel down and right of the shadow one,
    // which covers it where they meet.
    int shadowPixels = 0;
    int highlightPixels = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb pixel = canvas.pixel(x, y);
            if (pixel == testcolors::shadow) {
                ++shadowPixels;
                // Every shadow pixel must have highlight or shadow below right of it, so the
                // highlight copy is the same text moved by (1, 1).
                const QRgb belowRight = canvas.pixel(x + 1, y + 1);
                QVERIFY(belowRight == testcolors::highlight || belowRight == testcolors::shadow);
            } else if (pixel == testcolors::highlight) {
                ++highlightPixels;
            } else {
                // The black pen is not used for a disabled caption; any pixel other than shadow or
                // highlight must be canvas.
                QCOMPARE(pixel, testcolors::canvas);
            }
        }
    QVERIFY(shadowPixels > 0);
    QVERIFY(highlightPixels > 0);
}

void ButtonGlyphTest::ampersandOnlyMarksTheAccelerator()
{
    TButtonGlyph glyph;
    QImage canvas = Filled(75, 25, testcolors::canvas);
    QPainter painter(&canvas);
    painter.setFont(PixelExactFont());
    const QRect client(0, 0, 75, 25);
    const auto layout = TButtonLayout::blGlyphLeft;
    // The ampersand marking the accelerator takes up no width, so "&Help" and "Help" get the same
    // caption rectangle.
    QCOMPARE(glyph.CalcLayout(painter, client, QStringLiteral("&Help"), layout, -1, 4).captionRect,
             glyph.CalcLayout(painter, client, QStringLiteral("Help"), layout, -1, 4).captionRect);
}

void ButtonGlyphTest::drawPutsGlyphAndCaptionWhereTheLayoutSays()
{
    TButtonGlyph glyph;
    glyph.setGlyph(PixelArt({"rrrr", "r..r", "r..r", "...."}));
    QImage canvas = Filled(75, 25, testcolors::canvas);
    QPainter painter(&canvas);
    painter.setFont(PixelExactFont());
    painter.setPen(QColor(0, 0, 0));
    const QRect client(0, 0, 75, 25);
    const QString caption = QStringLiteral("Ok");
    const TButtonGlyph::Placement placement =
        glyph.CalcLayout(painter, client, caption, TButtonLayout::blGlyphTop, -1, -1);
    glyph.Draw(painter, client, caption, TButtonLayout::blGlyphTop, -1, -1, TGlyphState::gsUp,
               Qt::LeftToRight);
    painter.end();

    // Centred across; along the axis margin and spacing share the room.
    const QPoint corner = placement.glyphPosition;
    QCOMPARE(corner.x(), (75 - 4 + 1) / 2);
    const int room = 25 - 4 - placement.captionRect.height();
    // With a caption of height h, room = 25 - 4 - h. The glyph starts at room / 3, and the caption
    // a further 4 + room / 3 below; across, x = (75 - 4 + 1) / 2 = 36.
    QCOMPARE(corner.y(), room / 3);
    QCOMPARE(placement.captionRect.top(), corner.y() + 4 + room / 3);
    for (const QPoint offset : {QPoint(0, 0), QPoint(3, 0), QPoint(0, 2), QPoint(3, 2)})
        QCOMPARE(canvas.pixel(corner + offset), qRgb(255, 0, 0));
    // The 4 by 4 frame's corners are red, while its inside shows the canvas, so transparency is
    // kept when the whole layout is drawn.
    QCOMPARE(canvas.pixel(corner + QPoint(1, 1)), testcolors::canvas);

    // Every black pixel lies inside the computed caption rectangle, so Draw uses the same layout
    // as CalcLayout.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) == qRgb(0, 0, 0))
                QVERIFY(placement.captionRect.contains(x, y));
}

QTEST_MAIN(ButtonGlyphTest)
#include "button_glyph_test.moc"
