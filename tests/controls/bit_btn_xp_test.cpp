/*
 * Tests TBitBtnXP, a push button whose Kind preset brings a caption, glyph, modal result, default
 * flag and cancel flag, and which falls back to bkCustom once one of those is changed. Before each
 * test, init builds a shared window holding a line edit, a plain push button and the button under
 * test, using the recording Fusion proxy style and a pixel-exact font; cleanup destroys the
 * window. Painting tests grab the button and inspect pixels, or the face state that RecordingStyle
 * captured during the grab. Data-driven tests pass a ButtonSetup callable per row to put the
 * button into a state before the shared check runs. The tests also cover what PropertiesToWrite
 * reports, Escape and Enter handling, and the Close and Help kinds and QAction attachment.
 */
#include "controls/bit_btn_xp.h"
#include "support/pixel_art.h"
#include "ui_kind_only_form.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Fusion, telling which push-button face it was last asked to draw.
class RecordingStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion base style created here, so drawing looks exactly
    // like Fusion apart from the recording.
    RecordingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Only the command-button panel is recorded; other primitives, such as the focus
        // rectangle, pass through without touching the fields.
        if (element == PE_PanelButtonCommand) {
            lastFaceState = option->state;
            lastFaceRect = option->rect;
        }
        // Delegating after recording keeps the painted pixels the same as plain Fusion, so the
        // pixel checks and the state checks describe the same grab.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Mutable because drawPrimitive is const. The fields hold the last face drawn, so a check made
    // right after Grab sees that grab's face; if no face was drawn, the earlier values stay.
    mutable QStyle::State lastFaceState;
    mutable QRect lastFaceRect;
};

using ButtonSetup = std::function<void(TBitBtnXP&)>;

// The picture is 8 pixels wide and 4 high, so each of its two cells is 4 by 4, the size that the
// centring arithmetic in pressedContentMovesOnePixel assumes.
QPixmap MarkerGlyph()
{
    // Two cells: up with red corners at the top, disabled with blue ones
    // and a gray bar.
    return QPixmap::fromImage(PixelArt({"r..rb..b", "........", "....aa..", "........"}));
}

QPoint FirstPixelOf(const QImage& picture, QRgb color)
{
    // Rows are scanned top to bottom and each row left to right, so the match returned is the
    // topmost one, and the leftmost within that row.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == color)
                return {x, y};
    // This value doubles as "not found", which HasPixelOf relies on; a real pixel never has
    // negative coordinates.
    return {-1, -1};
}

bool HasPixelOf(const QImage& picture, QRgb color)
{
    return FirstPixelOf(picture, color) != QPoint(-1, -1);
}

// The letters of the pixels from a corner four steps inwards along the
// diagonal.
QString Diagonal(const QImage& picture, QPoint corner, QPoint step)
{
    // AsPixelArt gives one letter per pixel, row by row, so a letter is picked as rows[y][x].
    const QStringList rows = AsPixelArt(picture);
    QString letters;
    // For example, corner (74, 24) with step (-1, -1) reads (74, 24), (73, 23), (72, 22) and (71,
    // 21), the bottom-right corner of a 75 by 25 button.
    for (int i = 0; i < 4; ++i) {
        const QPoint at = corner + i * step;
        letters += rows[at.y()][at.x()];
    }
    return letters;
}

} // namespace

// Registering the std::function type lets QTest::addColumn and QFETCH carry ButtonSetup values
// through QVariant.
Q_DECLARE_METATYPE(ButtonSetup)

class BitBtnXPTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formGivingOnlyTheKindGetsEverythingFromIt();
    void everyKindBringsItsOwnSettings_data();
    void everyKindBringsItsOwnSettings();
    void cancelAtRunTimeTakesTheKindsCaption();
    void cancelKindEndsTheDialog_data();
    void cancelKindEndsTheDialog();
    void escapePassesOverCancelButtonsThatCannotBeUsed_data();
    void escapePassesOverCancelButtonsThatCannotBeUsed();
    void changedModalResultTurnsTheKindCustomForGood();
    void assignedGlyphReplacesTheKindUntilItIsSetAgain();
    void captionAndCellCountKeepTheKind();
    void settersKeepTheirLimits();
    void resetGivesTheDefaults();
    void propertiesToWrite_data();
    void propertiesToWrite();
    void activeLookFollowsFocus();
    void focusedButtonTakesEnterAndKeepsItsDefault();
    void themedFaceFollowsTheButtonsState_data();
    void themedFaceFollowsTheButtonsState();
    void pressedContentMovesOnePixel_data();
    void pressedContentMovesOnePixel();
    void disabledThemedButtonShowsDisabledGlyphAndCaption();
    void focusedDefaultButtonHasDottedFocusRect();
    void classicFaces_data();
    void classicFaces();
    void glyphTooNarrowForItsCellsStillPaints();
    void doubleClickGivesTwoClicks();
    void closeKindClosesItsWindowInsteadOfClicking();
    void helpKindAsksForTheNearestHelpContext();
    void actionImageBecomesTheGlyphOnlyWhenItIsEmpty();

private:
    void useThemedStyle();
    void useClassicStyle();
    // QWidget::grab paints the button off-screen through its paint event, which is also what fills
    // RecordingStyle's fields, so a Grab whose image is discarded still counts.
    QImage Grab() const { return Rgb32(button_->grab().toImage()); }

    // The window owns every widget below as a child, so resetting it in cleanup frees them all.
    // The raw pointers are only valid between init and cleanup.
    std::unique_ptr<QWidget> window_;
    QLineEdit* edit_ = nullptr;
    QPushButton* other_ = nullptr;
    TBitBtnXP* button_ = nullptr;
    // The pointer is null after useClassicStyle, so only tests that keep the themed style may read
    // it.
    RecordingStyle* recording_ = nullptr;
};

void BitBtnXPTest::init()
{
    // The style is reinstalled before each test, so a test that switched to the classic style does
    // not carry that style into the next test.
    useThemedStyle();
    window_ = std::make_unique<QWidget>();
    window_->resize(240, 120);
    edit_ = new QLineEdit(window_.get());
    edit_->setGeometry(8, 8, 100, 22);
    other_ = new QPushButton(QStringLiteral("Andere"), window_.get());
    other_->setGeometry(120, 8, 75, 25);
    button_ = new TBitBtnXP(window_.get());
    button_->move(8, 40);
    // A fixed family at 12 pixels without antialiasing makes caption pixels come out in exact
    // palette colours, which the disabled-caption check depends on.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    button_->setFont(font);
    window_->show();
    // Focus changes and key clicks only take effect in an active window, so the test waits for
    // both exposure and activation before moving focus.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Focus starts on the line edit, so no push button holds focus; the active-look and face-state
    // rows treat this as the idle case.
    edit_->setFocus();
}

void BitBtnXPTest::cleanup()
{
    window_.reset();
}

void BitBtnXPTest::useThemedStyle()
{
    recording_ = new RecordingStyle;
    QApplication::setStyle(recording_);
    UseTestButtonPalette();
}

void BitBtnXPTest::useClassicStyle()
{
    // QApplication::setStyle deletes the style it replaces, so the pointer to the recording style
    // would dangle after this call and is cleared first.
    recording_ = nullptr;
    QApplication::setStyle(QStringLiteral("Windows"));
    UseTestButtonPalette();
}

void BitBtnXPTest::formGivingOnlyTheKindGetsEverythingFromIt()
{
    QWidget form;
    Ui::KindOnlyForm ui;
    ui.setupUi(&form);
    form.show();

    TBitBtnXP* kindOnly = ui.KindOnlyBtn;
    // The generated setupUi gives this button only its Kind, and every other property checked here
    // comes from that kind; PropertiesToWrite names only Kind because nothing differs from the
    // preset.
    QCOMPARE(kindOnly->text(), QStringLiteral("OK"));
    QCOMPARE(Rgb32(kindOnly->Glyph().toImage()), Rgb32(KindBitmap(TBitBtnXPKind::bkOK)));
    QCOMPARE(kindOnly->NumGlyphs(), 2);
    QVERIFY(kindOnly->isDefault());
    QVERIFY(!kindOnly->Cancel());
    QCOMPARE(kindOnly->ModalResult(), 1);
    QCOMPARE(kindOnly->Kind(), TBitBtnXPKind::bkOK);
    QCOMPARE(kindOnly->PropertiesToWrite(), QStringList({"Kind"}));

    // The form gave its caption before the kind, and the caption stays.
    TBitBtnXP* captionFirst = ui.CaptionFirstBtn;
    // Unlike the run-time case in cancelAtRunTimeTakesTheKindsCaption, the caption set by the form
    // before the kind survives, while default and kind still come from bkOK, and both properties
    // are listed for writing.
    QCOMPARE(captionFirst->text(), QStringLiteral("Berechnen"));
    QCOMPARE(captionFirst->Kind(), TBitBtnXPKind::bkOK);
    QVERIFY(captionFirst->isDefault());
    QCOMPARE(captionFirst->PropertiesToWrite(), QStringList({"text", "Kind"}));
}

void BitBtnXPTest::everyKindBringsItsOwnSettings_data()
{
    QTest::addColumn<TBitBtnXPKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("modalResult");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<bool>("cancel");
    // A glyph is 36 pixels wide, two 18-pixel cells, and 18 high for every kind except bkAll,
    // which is 19 high.
    QTest::addColumn<int>("glyphHeight");
    using enum TBitBtnXPKind;
    QTest::newRow("OK") << bkOK << "OK" << 1 << true << false << 18;
    QTest::newRow("Cancel") << bkCancel << "Cancel" << 2 << false << true << 18;
    QTest::newRow("Help") << bkHelp << "&Help" << 0 << false << false << 18;
    QTest::newRow("Yes") << bkYes << "&Yes" << 6 << true << false << 18;
    QTest::newRow("No") << bkNo << "&No" << 7 << false << true << 18;
    QTest::newRow("Close") << bkClose << "&Close" << 0 << false << false << 18;
    QTest::newRow("Abort") << bkAbort << "Abort" << 3 << false << false << 18;
    QTest::newRow("Retry") << bkRetry << "&Retry" << 4 << false << false << 18;
    QTest::newRow("Ignore") << bkIgnore << "&Ignore" << 5 << false << false << 18;
    QTest::newRow("All") << bkAll << "&All" << 8 << false << false << 19;
}

void BitBtnXPTest::everyKindBringsItsOwnSettings()
{
    QFETCH(TBitBtnXPKind, kind);
    QFETCH(QString, caption);
    QFETCH(int, modalResult);
    QFETCH(bool, isDefault);
    QFETCH(bool, cancel);
    QFETCH(int, glyphHeight);
    button_->setKind(kind);
    QCOMPARE(button_->text(), caption);
    QCOMPARE(button_->ModalResult(), modalResult);
    QCOMPARE(button_->isDefault(), isDefault);
    QCOMPARE(button_->Cancel(), cancel);
    QCOMPARE(button_->Kind(), kind);

    // Two cells on olive, olive being the transparent colour.
    const QImage glyph = button_->Glyph().toImage();
    QCOMPARE(glyph.size(), QSize(36, glyphHeight));
    QCOMPARE(button_->NumGlyphs(), 2);
    // The bottom-left pixel is sampled because it lies in the first cell; it must be olive, the
    // colour treated as transparent.
    QCOMPARE(glyph.pixel(0, glyphHeight - 1), testcolors::olive);
}

void BitBtnXPTest::cancelAtRunTimeTakesTheKindsCaption()
{
    button_->setKind(TBitBtnXPKind::bkOK);
    button_->setText(QStringLiteral("Weiter"));
    // Here the caption "Weiter" given at run time is replaced by the new kind's caption, and the
    // cancel, default and modal-result settings move with it.
    button_->setKind(TBitBtnXPKind::bkCancel);
    QCOMPARE(button_->text(), QStringLiteral("Cancel"));
    QVERIFY(button_->Cancel());
    QVERIFY(!button_->isDefault());
    QCOMPARE(button_->ModalResult(), 2);
}

void BitBtnXPTest::cancelKindEndsTheDialog_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("click") << false;
    QTest::newRow("Escape") << true;
}

void BitBtnXPTest::cancelKindEndsTheDialog()
{
    QFETCH(bool, byEscape);
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* cancel = new TBitBtnXP(&dialog);
    cancel->move(0, 30);
    cancel->setKind(TBitBtnXPKind::bkCancel);
    QSignalSpy clicks(cancel, &TBitBtnXP::OnClick);
    // dialog.exec() runs its own event loop and blocks, so the click or key press is queued with a
    // zero timer to run inside that loop once the dialog is active.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (byEscape)
            QTest::keyClick(edit, Qt::Key_Escape);
        else
            cancel->click();
    });
    // Both rows must end the dialog with mrCancel and exactly one OnClick, so pressing Escape goes
    // through the button's click rather than around it.
    QCOMPARE(dialog.exec(), int(mrCancel));
    QCOMPARE(clicks.count(), 1);
}

void BitBtnXPTest::escapePassesOverCancelButtonsThatCannotBeUsed_data()
{
    QTest::addColumn<ButtonSetup>("setup");
    QTest::addColumn<int>("clicks");
    QTest::newRow("usable") << ButtonSetup([](TBitBtnXP&) {}) << 1;
    QTest::newRow("hidden") << ButtonSetup([](TBitBtnXP& b) { b.hide(); }) << 0;
    QTest::newRow("disabled") << ButtonSetup([](TBitBtnXP& b) { b.setEnabled(false); }) << 0;
    // Each row makes the Cancel button unusable in another way: hidden, disabled, or with the flag
    // turned off again; Escape in the line edit must then click nothing.
    QTest::newRow("no longer Cancel") << ButtonSetup([](TBitBtnXP& b) { b.setCancel(false); }) << 0;
}

void BitBtnXPTest::escapePassesOverCancelButtonsThatCannotBeUsed()
{
    QFETCH(ButtonSetup, setup);
    QFETCH(int, clicks);
    // The flag is set before the row's setup, so the "no longer Cancel" row really turns it off,
    // and the "usable" row shows that setCancel alone makes Escape work.
    button_->setCancel(true);
    setup(*button_);
    QSignalSpy clicked(button_, &TBitBtnXP::OnClick);
    QTest::keyClick(edit_, Qt::Key_Escape);
    QCOMPARE(clicked.count(), clicks);
}

void BitBtnXPTest::changedModalResultTurnsTheKindCustomForGood()
{
    button_->setKind(TBitBtnXPKind::bkYes);
    QCOMPARE(button_->Kind(), TBitBtnXPKind::bkYes);
    // Moving ModalResult away from bkYes's 6 turns the kind custom, and setting 6 again does not
    // bring bkYes back.
    button_->setModalResult(1);
    QCOMPARE(button_->Kind(), TBitBtnXPKind::bkCustom);
    button_->setModalResult(6);
    QCOMPARE(button_->Kind(), TBitBtnXPKind::bkCustom);
}

void BitBtnXPTest::assignedGlyphReplacesTheKindUntilItIsSetAgain()
{
    button_->setKind(TBitBtnXPKind::bkOK);
    button_->setText(QStringLiteral("Berechnen"));
    button_->setGlyph(MarkerGlyph());
    // Assigning a glyph of its own makes the button custom even though its modal result and
    // default flag still match bkOK.
    QCOMPARE(button_->Kind(), TBitBtnXPKind::bkCustom);

    // Choosing the kind again restores the kind's caption and bitmap, replacing both "Berechnen"
    // and the marker glyph.
    button_->setKind(TBitBtnXPKind::bkOK);
    QCOMPARE(button_->Kind(), TBitBtnXPKind::bkOK);
    QCOMPARE(button_->text(), QStringLiteral("OK"));
    QCOMPARE(Rgb32(button_->Glyph().toImage()), Rgb32(KindBitmap(TBitBtnXPKind::bkOK)));
}

void BitBtnXPTest::captionAndCellCountKeepTheKind()
{
    button_->setKind(TBitBtnXPKind::bkRetry);
    button_->setText(QStringLiteral("Nochmal"));
    // Neither an own caption nor a changed cell count turns the kind custom.
    button_->setNumGlyphs(1);
    QCOMPARE(button_->NumGlyphs(), 1);
    QCOMPARE(button_->Kind(), TBitBtnXPKind::bkRetry);

    // Setting the kind it has changes nothing, not even the caption.
    button_->setKind(TBitBtnXPKind::bkRetry);
    QCOMPARE(button_->text(), QStringLiteral("Nochmal"));
}

void BitBtnXPTest::settersKeepTheirLimits()
{
    button_->setMargin(3);
    // A margin below -1 is refused and the previous value 3 stays, while -1, the default shown in
    // resetGivesTheDefaults, is accepted.
    button_->setMargin(-5);
    QCOMPARE(button_->Margin(), 3);
    button_->setMargin(-1);
    QCOMPARE(button_->Margin(), -1);

    button_->setGlyph(QPixmap::fromImage(PixelArt({"r.......", "........"})));
    QCOMPARE(button_->NumGlyphs(), 4);
    button_->setNumGlyphs(2);
    button_->setNumGlyphs(9);
    QCOMPARE(button_->NumGlyphs(), 4);
    button_->setNumGlyphs(0);
    QCOMPARE(button_->NumGlyphs(), 4);

    // Spacing accepts negative values such as -7 without a lower limit.
    button_->setSpacing(-7);
    QCOMPARE(button_->Spacing(), -7);
}

void BitBtnXPTest::resetGivesTheDefaults()
{
    button_->setLayout(TButtonLayout::blGlyphBottom);
    button_->setMargin(2);
    button_->setSpacing(0);
    button_->setStyle(TButtonStyle::bsWin31);
    const QMetaObject* meta = button_->metaObject();
    // Each property is reset through the meta-object, which requires a RESET function to be
    // declared; isResettable is checked first so a missing one fails with the property's name.
    for (const char* name : {"Layout", "Margin", "Spacing", "Style"}) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        QVERIFY2(property.isResettable(), name);
        property.reset(button_);
    }
    QCOMPARE(button_->Layout(), TButtonLayout::blGlyphLeft);
    QCOMPARE(button_->Margin(), -1);
    QCOMPARE(button_->Spacing(), 4);
    QCOMPARE(button_->Style(), TButtonStyle::bsAutoDetect);
    // After the reset nothing is listed, so these four defaults are the baseline that
    // PropertiesToWrite compares against.
    QVERIFY(button_->PropertiesToWrite().isEmpty());
}

void BitBtnXPTest::propertiesToWrite_data()
{
    QTest::addColumn<ButtonSetup>("setup");
    // The expected lists are compared as whole QStringLists, so the order in which
    // PropertiesToWrite names properties matters.
    QTest::addColumn<QStringList>("expected");
    using enum TBitBtnXPKind;
    QTest::newRow("new button") << ButtonSetup([](TBitBtnXP&) {}) << QStringList{};
    QTest::newRow("standard kind only")
        << ButtonSetup([](TBitBtnXP& b) { b.setKind(bkIgnore); }) << QStringList{"Kind"};
    QTest::newRow("standard kind, own caption") << ButtonSetup([](TBitBtnXP& b) {
        b.setKind(bkOK);
        b.setText(QStringLiteral("Berechnen"));
    }) << QStringList{"text", "Kind"};
    // "Ok" differs from the kind's "OK" only in case, and it is still written, so the caption
    // comparison is case-sensitive.
    QTest::newRow("caption differing in case") << ButtonSetup([](TBitBtnXP& b) {
        b.setKind(bkOK);
        b.setText(QStringLiteral("Ok"));
    }) << QStringList{"text", "Kind"};
    QTest::newRow("custom default button with glyph") << ButtonSetup([](TBitBtnXP& b) {
        b.setText(QStringLiteral("Drucken"));
        b.setDefault(true);
        b.setModalResult(1);
        b.setGlyph(MarkerGlyph());
    }) << QStringList{"text", "default", "ModalResult", "Glyph", "NumGlyphs"};
    // Once the kind falls back, everything it used to bring counts.
    QTest::newRow("kind turned custom") << ButtonSetup([](TBitBtnXP& b) {
        // bkNo brings "&No", Cancel and modal result 7. Changing the modal result to 2 makes the
        // kind custom, so Kind is no longer written but its caption, cancel flag, glyph and cell
        // count are.
        b.setKind(bkNo);
        b.setModalResult(2);
    }) << QStringList{"text", "Cancel", "ModalResult", "Glyph", "NumGlyphs"};
    QTest::newRow("layout settings") << ButtonSetup([](TBitBtnXP& b) {
        // Any non-default value counts, including margin 0 and spacing -1.
        b.setLayout(TButtonLayout::blGlyphTop);
        b.setMargin(0);
        b.setSpacing(-1);
        b.setStyle(TButtonStyle::bsNew);
    }) << QStringList{"Layout", "Margin", "Spacing", "Style"};
}

void BitBtnXPTest::propertiesToWrite()
{
    QFETCH(ButtonSetup, setup);
    QFETCH(QStringList, expected);
    setup(*button_);
    QCOMPARE(button_->PropertiesToWrite(), expected);
}

void BitBtnXPTest::activeLookFollowsFocus()
{
    // A child created after its window is shown stays hidden until shown explicitly.
    auto* second = new TBitBtnXP(window_.get());
    second->move(100, 40);
    second->show();
    button_->setDefault(true);
    // With focus on the line edit, the default button has the active look and the other button
    // does not.
    QVERIFY(button_->IsActiveLook());
    QVERIFY(!second->IsActiveLook());

    // A focused push button is the only active one, whatever its kind.
    other_->setFocus();
    // Focus on the plain QPushButton also takes the active look away from the default button.
    QVERIFY(!button_->IsActiveLook());
    second->setFocus();
    QVERIFY(second->IsActiveLook());
    QVERIFY(!button_->IsActiveLook());

    // When focus returns to a widget that is not a push button, the default button takes the
    // active look back, but only while its default flag is set.
    edit_->setFocus();
    QVERIFY(button_->IsActiveLook());
    QVERIFY(!second->IsActiveLook());
    button_->setDefault(false);
    QVERIFY(!button_->IsActiveLook());
}

void BitBtnXPTest::focusedButtonTakesEnterAndKeepsItsDefault()
{
    QSignalSpy clicked(button_, &TBitBtnXP::OnClick);
    button_->setFocus();
    QTest::keyClick(button_, Qt::Key_Return);
    // Keypad Enter is sent with KeypadModifier as a keyboard reports it; Return and Enter each
    // give one click, two in all.
    QTest::keyClick(button_, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.size(), 2);
    // Focus neither makes a button default nor takes the flag away.
    QVERIFY(!button_->isDefault());
    button_->setDefault(true);
    edit_->setFocus();
    button_->setFocus();
    // After the button gains focus and loses it to another push button, its default flag is still
    // set.
    other_->setFocus();
    QVERIFY(button_->isDefault());
}

void BitBtnXPTest::themedFaceFollowsTheButtonsState_data()
{
    QTest::addColumn<ButtonSetup>("setup");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("raised");
    QTest::addColumn<bool>("sunken");
    // Neither focused nor active: the style's plain enabled face.
    QTest::newRow("idle") << ButtonSetup([](TBitBtnXP&) {}) << true << false << false;
    // Focus and the active default look both raise the face, while the idle face is neither raised
    // nor sunken.
    QTest::newRow("focused") << ButtonSetup([](TBitBtnXP& b) { b.setFocus(); }) << true << true
                             << false;
    QTest::newRow("active default")
        << ButtonSetup([](TBitBtnXP& b) { b.setDefault(true); }) << true << true << false;
    QTest::newRow("pressed") << ButtonSetup([](TBitBtnXP& b) { b.setDown(true); }) << true << false
                             << true;
    QTest::newRow("disabled") << ButtonSetup([](TBitBtnXP& b) { b.setEnabled(false); }) << false
                              << false << false;
}

void BitBtnXPTest::themedFaceFollowsTheButtonsState()
{
    QFETCH(ButtonSetup, setup);
    QFETCH(bool, enabled);
    QFETCH(bool, raised);
    QFETCH(bool, sunken);
    setup(*button_);
    // The image is discarded; the grab is made only so that RecordingStyle captures the face
    // state.
    Grab();
    QCOMPARE(recording_->lastFaceState.testFlag(QStyle::State_Enabled), enabled);
    QCOMPARE(recording_->lastFaceState.testFlag(QStyle::State_Raised), raised);
    QCOMPARE(recording_->lastFaceState.testFlag(QStyle::State_Sunken), sunken);
    // The face must be drawn over the whole button rectangle, not an inset part.
    QCOMPARE(recording_->lastFaceRect, button_->rect());
}

void BitBtnXPTest::pressedContentMovesOnePixel_data()
{
    QTest::addColumn<bool>("themed");
    QTest::newRow("themed") << true;
    QTest::newRow("classic") << false;
}

void BitBtnXPTest::pressedContentMovesOnePixel()
{
    QFETCH(bool, themed);
    // The classic style is installed after init, so both rows use the same window and font.
    if (!themed)
        useClassicStyle();
    button_->setGlyph(MarkerGlyph());
    const QPoint up = FirstPixelOf(Grab(), qRgb(255, 0, 0));
    // The marker's 4 by 4 cell is centred in the 75 by 25 button: x = (75 - 4 + 1) / 2 = 36 and y
    // = (25 - 4 + 1) / 2 = 11. The first red pixel is the cell's top-left corner.
    QCOMPARE(up, QPoint((75 - 4 + 1) / 2, (25 - 4 + 1) / 2));
    button_->setDown(true);
    // Pressed, the same corner moves to (37, 12) in both styles.
    QCOMPARE(FirstPixelOf(Grab(), qRgb(255, 0, 0)), up + QPoint(1, 1));
}

void BitBtnXPTest::disabledThemedButtonShowsDisabledGlyphAndCaption()
{
    button_->setGlyph(MarkerGlyph());
    button_->setText(QStringLiteral("Ab"));
    button_->setEnabled(false);
    const QImage picture = Grab();
    QVERIFY(!recording_->lastFaceState.testFlag(QStyle::State_Enabled));
    // The disabled cell's blue corners must appear and the up cell's red ones must not, so the
    // second cell is used instead of a greyed copy of the first.
    QVERIFY(HasPixelOf(picture, qRgb(0, 0, 255)));
    QVERIFY(!HasPixelOf(picture, qRgb(255, 0, 0)));
    // The caption "Ab" shows in the highlight and shadow colours, and no pixel is in the
    // window-frame test colour.
    QVERIFY(HasPixelOf(picture, testcolors::highlight));
    QVERIFY(HasPixelOf(picture, testcolors::shadow));
    QVERIFY(!HasPixelOf(picture, testcolors::windowFrame));
}

void BitBtnXPTest::focusedDefaultButtonHasDottedFocusRect()
{
    button_->setGlyph(MarkerGlyph());
    button_->setDefault(true);
    // Both grabs have the active look, once as the default button and once focused, so the only
    // difference between them is the focus rectangle.
    const QImage active = Grab();
    button_->setFocus();
    QVERIFY(button_->IsActiveLook());
    const QImage focused = Grab();

    // Exactly every other pixel of the outline 4 pixels inside the edge
    // differs, starting at its top-left corner.
    const QRect outline = button_->rect().adjusted(4, 4, -4, -4);
    for (int y = 0; y < active.height(); ++y)
        for (int x = 0; x < active.width(); ++x) {
            const bool onOutline = (x == outline.left() || x == outline.right() ||
                                    y == outline.top() || y == outline.bottom()) &&
                                   outline.contains(x, y);
            const bool dotted = onOutline && (x - outline.left() + y - outline.top()) % 2 == 0;
            QVERIFY2((active.pixel(x, y) != focused.pixel(x, y)) == dotted,
                     qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
}

void BitBtnXPTest::classicFaces_data()
{
    QTest::addColumn<ButtonSetup>("setup");
    QTest::addColumn<QString>("fromTopLeft");
    QTest::addColumn<QString>("fromBottomRight");
    // Raised: highlight and light lit from the top left, dark shadow and
    // shadow below right; the active button gets a window-frame outline.
    QTest::newRow("idle") << ButtonSetup([](TBitBtnXP&) {}) << "HLFF"
                          << "DSFF";
    // The active default button and the focused button gain an outermost ring in the window-frame
    // colour, and the raised bevel moves one pixel inwards.
    QTest::newRow("active default")
        << ButtonSetup([](TBitBtnXP& b) { b.setDefault(true); }) << "WHLF"
        << "WDSF";
    QTest::newRow("focused") << ButtonSetup([](TBitBtnXP& b) { b.setFocus(); }) << "WHLF"
                             << "WDSF";
    // Pressed, both corners start with the shadow colour; the active pressed button keeps its
    // outer ring before that shadow.
    QTest::newRow("pressed") << ButtonSetup([](TBitBtnXP& b) { b.setDown(true); }) << "SFFF"
                             << "SFFF";
    QTest::newRow("active and pressed") << ButtonSetup([](TBitBtnXP& b) {
        b.setDefault(true);
        b.setDown(true);
    }) << "WSFF"
                                        << "WSFF";
    // The disabled button's edges look the same as the idle ones.
    QTest::newRow("disabled") << ButtonSetup([](TBitBtnXP& b) { b.setEnabled(false); }) << "HLFF"
                              << "DSFF";
}

void BitBtnXPTest::classicFaces()
{
    QFETCH(ButtonSetup, setup);
    QFETCH(QString, fromTopLeft);
    QFETCH(QString, fromBottomRight);
    // The classic style is installed before the row's setup, so focus and down state are applied
    // under the style that is grabbed.
    useClassicStyle();
    setup(*button_);
    const QImage picture = Grab();
    QCOMPARE(Diagonal(picture, {0, 0}, {1, 1}), fromTopLeft);
    // (74, 24) is the bottom-right pixel of the 75 by 25 button, read towards the inside.
    QCOMPARE(Diagonal(picture, {74, 24}, {-1, -1}), fromBottomRight);
}

void BitBtnXPTest::glyphTooNarrowForItsCellsStillPaints()
{
    button_->setGlyph(QPixmap::fromImage(PixelArt({"rrr", "..."})));
    // Four cells in 3 pixels make each cell narrower than a pixel, which TButtonGlyph refuses with
    // std::invalid_argument; the grab must still return, without any red pixel.
    button_->setNumGlyphs(4);
    const QImage picture = Grab();
    QVERIFY(!HasPixelOf(picture, qRgb(255, 0, 0)));
}

void BitBtnXPTest::doubleClickGivesTwoClicks()
{
    // Through the window system, which makes the second press a double click.
    QSignalSpy clicks(button_, &TBitBtnXP::OnClick);
    // The double click goes through the window handle, so Qt delivers press, release, double click
    // and release; each press must produce an OnClick.
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, button_->geometry().center());
    QCOMPARE(clicks.count(), 2);
}

void BitBtnXPTest::closeKindClosesItsWindowInsteadOfClicking()
{
    button_->setKind(TBitBtnXPKind::bkClose);
    QSignalSpy clicks(button_, &TBitBtnXP::OnClick);
    button_->click();
    // The Close kind hides its window and emits no OnClick.
    QVERIFY(!window_->isVisible());
    QCOMPARE(clicks.count(), 0);
}

void BitBtnXPTest::helpKindAsksForTheNearestHelpContext()
{
    button_->setKind(TBitBtnXPKind::bkHelp);
    QSignalSpy clicks(button_, &TBitBtnXP::OnClick);
    QSignalSpy help(button_, &TBitBtnXP::HelpRequested);

    // Without any help context the button clicks like any other.
    button_->click();
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(help.count(), 0);

    // Once the window carries a context, a click emits HelpRequested with 42 instead of OnClick,
    // and the click count stays 1.
    window_->setProperty(TBitBtnXP::helpContextProperty, 42);
    button_->click();
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.takeFirst().at(0).toInt(), 42);
    QCOMPARE(clicks.count(), 1);

    // The button's own property wins over the window's, so the nearest context, 7, is reported.
    button_->setProperty(TBitBtnXP::helpContextProperty, 7);
    button_->click();
    QCOMPARE(help.takeFirst().at(0).toInt(), 7);
}

void BitBtnXPTest::actionImageBecomesTheGlyphOnlyWhenItIsEmpty()
{
    QImage iconPicture(16, 16, QImage::Format_ARGB32);
    iconPicture.fill(Qt::transparent);
    iconPicture.setPixel(3, 3, qRgb(255, 0, 0));
    QAction action(QIcon(QPixmap::fromImage(iconPicture)), QStringLiteral("&Rechnen"));
    QSignalSpy triggered(&action, &QAction::triggered);

    button_->setAction(&action);
    // The action's text becomes the caption, with its ampersand kept.
    QCOMPARE(button_->text(), QStringLiteral("&Rechnen"));
    const QImage glyph = Rgb32(button_->Glyph().toImage());
    QCOMPARE(glyph.size(), QSize(16, 16));
    QCOMPARE(glyph.pixel(3, 3), qRgb(255, 0, 0));
    // The icon's transparent pixels come out as (255, 0, 255) in the 16 by 16 glyph, which is one
    // cell; the button is custom, and its click triggers the action.
    QCOMPARE(glyph.pixel(0, 15), qRgb(255, 0, 255));
    QCOMPARE(button_->NumGlyphs(), 1);
    QCOMPARE(button_->Kind(), TBitBtnXPKind::bkCustom);
    button_->click();
    QCOMPARE(triggered.count(), 1);

    // The action follows along, and a glyph the button has stays.
    TBitBtnXP withGlyph(window_.get());
    withGlyph.setGlyph(MarkerGlyph());
    withGlyph.setAction(&action);
    action.setEnabled(false);
    QVERIFY(!withGlyph.isEnabled());
    QCOMPARE(Rgb32(withGlyph.Glyph().toImage()), Rgb32(MarkerGlyph().toImage()));
}

QTEST_MAIN(BitBtnXPTest)
#include "bit_btn_xp_test.moc"
