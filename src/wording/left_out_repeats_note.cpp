/*
 * Gives the translatable note on why a polygon set has no repeated partial lengths and cross
 * pieces.
 */
#include "wording/left_out_repeats_note.h"

#include <QCoreApplication>

namespace wording {

QString LeftOutRepeatsNote()
{
    return QCoreApplication::translate(
        "wording::LeftOutRepeatsNote",
        "Die wiederholten Messungen der Teilstücke und des Querstücks bleiben hier unbeachtet: "
        "ein Vieleck hält von jedem Stück des Eckdreiecks eine Messung.");
}

} // namespace wording
