#pragma once

#include <QFont>

namespace app {

// The font the form is laid out for: the classic Windows dialog font, MS Sans
// Serif at 8 points, or where it is missing the first installed of its stand-ins,
// asked for by name. Asked for a family it does not have, Qt first fails to
// match it and then has fontconfig sort every installed font as a fallback,
// for each missing name in turn, before it comes to the stand-in.
QFont ClassicDialogFont();

} // namespace app
