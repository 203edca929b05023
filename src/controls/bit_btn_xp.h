#pragma once

#include "controls/bit_btn_xp_kind.h"
#include "controls/button_glyph.h"
#include "controls/glyph_layout.h"

#include <QPixmap>
#include <QPointer>
#include <QPushButton>

class QAction;
class QShortcut;

// Kept for form descriptions that give it; painting does not depend on it.
enum class TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// A push button that paints itself: its glyph and caption, laid out by a
// TButtonGlyph, on the face of the application's style, or on a classic
// face of its own when the classic "windows" style is in use. Besides free
// use (bkCustom) it offers ten standard kinds with caption, glyph and modal
// result of their own.
//
// The caption is the base's text property, Default its default property.
//
// Clicks: clicked is every press of the button, as for any push button.
// OnClick is the click that reaches the program's handler: bkClose closes
// the window instead, bkHelp asks for help (HelpRequested) when a help
// context is found, and every other click first hands ModalResult to the
// dialog it sits on.
class TBitBtnXP : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool Cancel READ Cancel WRITE setCancel)
    Q_PROPERTY(QPixmap Glyph READ Glyph WRITE setGlyph)
    Q_PROPERTY(TBitBtnXPKind Kind READ Kind WRITE setKind)
    Q_PROPERTY(TButtonLayout Layout READ Layout WRITE setLayout RESET resetLayout)
    Q_PROPERTY(int Margin READ Margin WRITE setMargin RESET resetMargin)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE setModalResult)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE setNumGlyphs)
    Q_PROPERTY(int Spacing READ Spacing WRITE setSpacing RESET resetSpacing)
    Q_PROPERTY(TButtonStyle Style READ Style WRITE setStyle RESET resetStyle)

public:
    // The name of the dynamic int property that gives a widget its help
    // context; 0 or missing means none.
    static constexpr const char* helpContextProperty = "HelpContext";

    explicit TBitBtnXP(QWidget* parent = nullptr);

    using QPushButton::setLayout;
    using QPushButton::setStyle;

    // Escape anywhere in the window clicks a visible, enabled button whose
    // Cancel is set.
    bool Cancel() const { return FCancel; }
    void setCancel(bool cancel);

    // The base's setter, the only way Default changes: focus coming or
    // going leaves it alone. The active look then follows at once. In a
    // QDialog Qt keeps one default button only, so there a later one takes
    // over.
    void setDefault(bool isDefault);

    QPixmap Glyph() const;
    // Marks the kind as replaced: the next reading of Kind gives bkCustom.
    void setGlyph(const QPixmap& glyph);

    // Falls back to bkCustom for good once Default, Cancel, ModalResult or
    // the glyph no longer match the standard kind. A changed caption or cell
    // count keeps the kind.
    TBitBtnXPKind Kind();
    void setKind(TBitBtnXPKind kind);

    TButtonLayout Layout() const { return FGlyphLayout; }
    void setLayout(TButtonLayout layout);
    void resetLayout();

    // -1 derives the margin from the room left; values below -1 are ignored.
    int Margin() const { return FGlyphMargin; }
    void setMargin(int margin);
    void resetMargin();

    int ModalResult() const { return FModalResult; }
    void setModalResult(int modalResult);

    // Above 4 is taken as 4; 0 leaves the glyph's count alone.
    int NumGlyphs() const { return FButtonGlyph.NumGlyphs(); }
    void setNumGlyphs(int numGlyphs);

    // -1 derives the gap between glyph and caption.
    int Spacing() const { return FGlyphSpacing; }
    void setSpacing(int spacing);
    void resetSpacing();

    TButtonStyle Style() const { return FButtonStyle; }
    void setStyle(TButtonStyle style);
    void resetStyle();

    // Links an action: the button takes over its text, enabled state, tool
    // tip and visibility, now and whenever the action changes, and a click
    // triggers it. Its icon becomes the glyph only while the glyph is empty.
    void setAction(QAction* action);

    // The properties a form description gives for the button as it is now,
    // by name: those that differ from their defaults, where Cancel, default,
    // Glyph, ModalResult and NumGlyphs count only while Kind reads bkCustom
    // (a form that gives only a standard Kind gets all of them from the
    // kind), Kind only when it is not bkCustom, and text (the caption)
    // whenever it differs from the standard caption of the kind.
    QStringList PropertiesToWrite();

    // Whether the button is the window's active button: the focused push
    // button, or, while no push button has the focus, every default button.
    bool IsActiveLook() const { return FActiveLook; }

signals:
    void OnClick();
    void HelpRequested(int helpContext);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The defaults of Spacing and Margin; a margin of -1 asks the layout to
    // derive it.
    static constexpr int defaultSpacing = 4;
    static constexpr int derivedMargin = -1;

    void Click();
    void FollowFocus(QWidget* focused);
    void TakeOverAction();
    QRect DrawFace(QPainter& painter, bool pressed, bool focused) const;

    QPointer<QAction> FAction;
    QShortcut* FEscapeShortcut;
    TButtonGlyph FButtonGlyph;
    TButtonStyle FButtonStyle = TButtonStyle::bsAutoDetect;
    TBitBtnXPKind FStoredKind = TBitBtnXPKind::bkCustom;
    TButtonLayout FGlyphLayout = TButtonLayout::blGlyphLeft;
    int FGlyphSpacing = defaultSpacing;
    int FGlyphMargin = derivedMargin;
    bool FActiveLook = false;
    bool FGlyphReplaced = false;
    bool FCancel = false;
    int FModalResult = mrNone;
    // Until Qt first polishes the button, its properties are still being set
    // from its form description, where the form's own caption wins.
    bool FLoading = true;
};
