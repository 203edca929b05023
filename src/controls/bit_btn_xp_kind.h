#pragma once

#include <QImage>
#include <QString>

// The standard kinds of TBitBtnXP. bkCustom leaves everything to the
// program; every other kind brings its own caption, glyph, modal result and
// Default and Cancel settings.
enum class TBitBtnXPKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};

// The platform's modal results, as a button hands them to its dialog.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8
};

namespace controls {

// What a standard kind puts into its button.
struct KindSettings {
    const char* caption; // untranslated; an ampersand marks the accelerator
    const char* glyphResource;
    int modalResult;
    bool isDefault;
    bool isCancel;
};

const KindSettings& SettingsOf(TBitBtnXPKind kind);

// The kind's caption in the user's language; empty for bkCustom.
QString KindCaption(TBitBtnXPKind kind);

// The kind's glyph, decoded on first request and then shared by every
// button of that kind; a null image for bkCustom.
QImage KindBitmap(TBitBtnXPKind kind);

} // namespace controls
