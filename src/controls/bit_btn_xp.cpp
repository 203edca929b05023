#include "controls/bit_btn_xp.h"

#include "controls/button_face.h"
#include "controls/system_colors.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>

#include <stdexcept>

namespace {

constexpr int largestCellCount = 4;
constexpr QColor actionGlyphBackground{255, 0, 255};

} // namespace

TBitBtnXP::TBitBtnXP(QWidget* parent)
    : QPushButton(parent), FEscapeShortcut(new QShortcut(QKeySequence(Qt::Key_Escape), this))
{
    FButtonGlyph.setOnGlyphChange([this] { update(); });
    // Qt's auto-default buttons turn default on focus and drop the flag on
    // leaving it outside a dialog, so Default would change without its
    // setter; the focused button takes Enter in keyPressEvent instead.
    setAutoDefault(false);
    resize(75, 25);

    FEscapeShortcut->setContext(Qt::WindowShortcut);
    FEscapeShortcut->setEnabled(false);
    connect(FEscapeShortcut, &QShortcut::activated, this, &QAbstractButton::click);
    connect(this, &QAbstractButton::clicked, this, &TBitBtnXP::Click);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (focused != nullptr && focused->window() == window())
            FollowFocus(focused);
    });
}

void TBitBtnXP::setCancel(bool cancel)
{
    FCancel = cancel;
    FEscapeShortcut->setEnabled(cancel);
}

void TBitBtnXP::setDefault(bool isDefault)
{
    QPushButton::setDefault(isDefault);
    if (testAttribute(Qt::WA_WState_Created))
        FollowFocus(window()->focusWidget());
}

QPixmap TBitBtnXP::Glyph() const
{
    return QPixmap::fromImage(FButtonGlyph.Glyph());
}

void TBitBtnXP::setGlyph(const QPixmap& glyph)
{
    FButtonGlyph.setGlyph(glyph.toImage());
    FGlyphReplaced = true;
    update();
}

TBitBtnXPKind TBitBtnXP::Kind()
{
    if (FStoredKind != TBitBtnXPKind::bkCustom) {
        const KindSettings& standard = SettingsOf(FStoredKind);
        if (isDefault() != standard.isDefault || FCancel != standard.isCancel ||
            FModalResult != standard.modalResult || FGlyphReplaced)
            FStoredKind = TBitBtnXPKind::bkCustom;
    }
    return FStoredKind;
}

void TBitBtnXP::setKind(TBitBtnXPKind kind)
{
    if (kind == FStoredKind)
        return;
    if (kind != TBitBtnXPKind::bkCustom) {
        const KindSettings& standard = SettingsOf(kind);
        setDefault(standard.isDefault);
        setCancel(standard.isCancel);
        // A form description may give its own caption before the kind.
        if (!FLoading || text().isEmpty())
            setText(KindCaption(kind));
        FModalResult = standard.modalResult;
        FButtonGlyph.setGlyph(KindBitmap(kind));
        setNumGlyphs(2);
        FGlyphReplaced = false;
    }
    FStoredKind = kind;
    update();
}

void TBitBtnXP::setLayout(TButtonLayout layout)
{
    if (layout == FGlyphLayout)
        return;
    FGlyphLayout = layout;
    update();
}

void TBitBtnXP::resetLayout()
{
    setLayout(TButtonLayout::blGlyphLeft);
}

void TBitBtnXP::setMargin(int margin)
{
    if (margin < derivedMargin || margin == FGlyphMargin)
        return;
    FGlyphMargin = margin;
    update();
}

void TBitBtnXP::resetMargin()
{
    setMargin(derivedMargin);
}

void TBitBtnXP::setModalResult(int modalResult)
{
    FModalResult = modalResult;
}

void TBitBtnXP::setNumGlyphs(int numGlyphs)
{
    numGlyphs = std::min(numGlyphs, largestCellCount);
    if (numGlyphs == FButtonGlyph.NumGlyphs())
        return;
    FButtonGlyph.setNumGlyphs(numGlyphs);
    update();
}

void TBitBtnXP::setSpacing(int spacing)
{
    if (spacing == FGlyphSpacing)
        return;
    FGlyphSpacing = spacing;
    update();
}

void TBitBtnXP::resetSpacing()
{
    setSpacing(defaultSpacing);
}

void TBitBtnXP::setStyle(TButtonStyle style)
{
    if (style == FButtonStyle)
        return;
    FButtonStyle = style;
    update();
}

void TBitBtnXP::resetStyle()
{
    setStyle(TButtonStyle::bsAutoDetect);
}

QStringList TBitBtnXP::PropertiesToWrite()
{
    const bool custom = Kind() == TBitBtnXPKind::bkCustom;
    QStringList names;
    if (text().localeAwareCompare(KindCaption(FStoredKind)) != 0)
        names << QStringLiteral("text");
    if (!custom)
        names << QStringLiteral("Kind");
    if (custom && isDefault())
        names << QStringLiteral("default");
    if (custom && FCancel)
        names << QStringLiteral("Cancel");
    if (custom && FModalResult != mrNone)
        names << QStringLiteral("ModalResult");
    if (custom && !FButtonGlyph.Glyph().isNull())
        names << QStringLiteral("Glyph");
    if (custom && NumGlyphs() != 1)
        names << QStringLiteral("NumGlyphs");
    if (FGlyphLayout != TButtonLayout::blGlyphLeft)
        names << QStringLiteral("Layout");
    if (FGlyphMargin != derivedMargin)
        names << QStringLiteral("Margin");
    if (FGlyphSpacing != defaultSpacing)
        names << QStringLiteral("Spacing");
    if (FButtonStyle != TButtonStyle::bsAutoDetect)
        names << QStringLiteral("Style");
    return names;
}

void TBitBtnXP::setAction(QAction* action)
{
    if (FAction != nullptr)
        disconnect(FAction, nullptr, this, nullptr);
    FAction = action;
    if (action == nullptr)
        return;
    connect(action, &QAction::changed, this, &TBitBtnXP::TakeOverAction);
    TakeOverAction();
}

void TBitBtnXP::TakeOverAction()
{
    setText(FAction->text());
    setEnabled(FAction->isEnabled());
    setToolTip(FAction->toolTip());
    if (!FButtonGlyph.Glyph().isNull() || FAction->icon().isNull())
        return;
    // The icon on fuchsia, as a picture of the action list would come: its
    // transparent pixels stay fuchsia, the glyph's transparent colour.
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    QImage glyph(side, side, QImage::Format_RGB32);
    glyph.fill(actionGlyphBackground);
    QPainter painter(&glyph);
    painter.drawPixmap(0, 0, FAction->icon().pixmap(QSize(side, side), 1.0, QIcon::Normal));
    painter.end();
    FButtonGlyph.setGlyphPixels(glyph);
}

void TBitBtnXP::Click()
{
    if (FStoredKind == TBitBtnXPKind::bkClose && parentWidget() != nullptr) {
        window()->close();
        return;
    }
    if (FStoredKind == TBitBtnXPKind::bkHelp) {
        for (QWidget* widget = this; widget != nullptr; widget = widget->parentWidget()) {
            const int helpContext = widget->property(helpContextProperty).toInt();
            if (helpContext != 0) {
                emit HelpRequested(helpContext);
                return;
            }
        }
    }
    auto* dialog = qobject_cast<QDialog*>(window());
    if (dialog != nullptr && dialog->isModal() && FModalResult != mrNone)
        dialog->done(FModalResult);
    emit OnClick();
    if (FAction != nullptr)
        FAction->trigger();
}

void TBitBtnXP::FollowFocus(QWidget* focused)
{
    const bool active =
        qobject_cast<QPushButton*>(focused) != nullptr ? focused == this : isDefault();
    if (active == FActiveLook)
        return;
    FActiveLook = active;
    repaint();
}

bool TBitBtnXP::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        FLoading = false;
    return QPushButton::event(event);
}

// A focused button takes Enter itself, as the platform's buttons do.
void TBitBtnXP::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TBitBtnXP::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressed = isDown();
    const bool focused = hasFocus();
    const TGlyphState look = !isEnabled() ? TGlyphState::gsDisabled
                             : pressed    ? TGlyphState::gsDown
                                          : TGlyphState::gsUp;
    QRect content = DrawFace(painter, pressed, focused);
    if (pressed)
        content.translate(1, 1);

    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    try {
        FButtonGlyph.Draw(painter, content, text(), FGlyphLayout, FGlyphMargin, FGlyphSpacing, look,
                          layoutDirection());
    } catch (const std::invalid_argument&) {
        // A glyph narrower than its cell count cannot be cut. The error must
        // not leave a paint event, and a message box here would come back
        // with every repaint, so the button shows its bare face instead.
    }
    if (FActiveLook && focused)
        DrawFocusRect(painter, rect().adjusted(4, 4, -4, -4));
}

// Draws the face and returns where glyph and caption go: inside every frame
// and edge the face drew. The active look is the exception: it lays them out
// one pixel inside the client rectangle whatever the face took, so that they
// keep the place they have always had on the window's active button.
QRect TBitBtnXP::DrawFace(QPainter& painter, bool pressed, bool focused) const
{
    const bool themed = ThemesInUse(*this);
    QRect face = rect();
    if (themed)
        painter.fillRect(face, palette().color(QPalette::Window));
    else if (FActiveLook || focused) {
        DrawOutline(painter, face, WindowFrameColor());
        face.adjust(1, 1, -1, -1);
    }

    if (pressed) {
        if (themed)
            DrawThemedFace(painter, *this, face, ThemedFaceState::Pressed);
        else
            DrawClassicPressedFace(painter, face);
        face.adjust(1, 1, -1, -1);
    } else if (themed) {
        const ThemedFaceState state = !isEnabled()               ? ThemedFaceState::Disabled
                                      : (FActiveLook || focused) ? ThemedFaceState::Normal
                                                                 : ThemedFaceState::Unspecified;
        DrawThemedFace(painter, *this, face, state);
    } else {
        // A disabled classic face looks like an enabled one; glyph and
        // caption show the difference.
        face = DrawClassicFace(painter, face);
    }
    return FActiveLook ? rect().adjusted(1, 1, -1, -1) : face;
}
