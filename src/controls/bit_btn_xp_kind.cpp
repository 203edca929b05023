#include "controls/bit_btn_xp_kind.h"
#include "controls/built_in_picture.h"

#include <QCoreApplication>

#include <array>
#include <optional>

namespace controls {
namespace {

constexpr int kindCount = static_cast<int>(TBitBtnXPKind::bkAll) + 1;

// Indexed by TBitBtnXPKind.
constexpr std::array<KindSettings, kindCount> kindSettings{{
    {"", nullptr, mrNone, false, false},
    {QT_TRANSLATE_NOOP("TBitBtnXP", "OK"), ":/glyphs/BBOKX.bmp", mrOk, true, false},
    {QT_TRANSLATE_NOOP("TBitBtnXP", "Cancel"), ":/glyphs/BBCANCELX.bmp", mrCancel, false, true},
    {QT_TRANSLATE_NOOP("TBitBtnXP", "&Help"), ":/glyphs/BBHELPX.bmp", mrNone, false, false},
    {QT_TRANSLATE_NOOP("TBitBtnXP", "&Yes"), ":/glyphs/BBYESX.bmp", mrYes, true, false},
    {QT_TRANSLATE_NOOP("TBitBtnXP", "&No"), ":/glyphs/BBNOX.bmp", mrNo, false, true},
    {QT_TRANSLATE_NOOP("TBitBtnXP", "&Close"), ":/glyphs/BBCLOSEX.bmp", mrNone, false, false},
    {QT_TRANSLATE_NOOP("TBitBtnXP", "Abort"), ":/glyphs/BBABORTX.bmp", mrAbort, false, false},
    {QT_TRANSLATE_NOOP("TBitBtnXP", "&Retry"), ":/glyphs/BBRETRYX.bmp", mrRetry, false, false},
    {QT_TRANSLATE_NOOP("TBitBtnXP", "&Ignore"), ":/glyphs/BBIGNOREX.bmp", mrIgnore, false, false},
    {QT_TRANSLATE_NOOP("TBitBtnXP", "&All"), ":/glyphs/BBALLX.bmp", mrAll, false, false},
}};

// One decoded bitmap per kind for the whole program, on the user-interface
// thread only.
std::array<std::optional<QImage>, kindCount> kindBitmaps;

int IndexOf(TBitBtnXPKind kind)
{
    return static_cast<int>(kind);
}

} // namespace

const KindSettings& SettingsOf(TBitBtnXPKind kind)
{
    return kindSettings[IndexOf(kind)];
}

QString KindCaption(TBitBtnXPKind kind)
{
    return QCoreApplication::translate("TBitBtnXP", SettingsOf(kind).caption);
}

QImage KindBitmap(TBitBtnXPKind kind)
{
    std::optional<QImage>& slot = kindBitmaps[IndexOf(kind)];
    if (!slot) {
        const char* resource = SettingsOf(kind).glyphResource;
        // The glyphs are compiled into the program, so a failed load means a
        // broken build; the kind then shows no glyph rather than no window.
        slot = resource != nullptr ? ReadBuiltInPicture(QString::fromLatin1(resource)) : QImage();
    }
    return *slot;
}

} // namespace controls
