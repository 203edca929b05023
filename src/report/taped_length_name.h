#pragma once

#include "accuracy/plot_network.h"
#include "accuracy/repeated_reading.h"

#include <QString>

namespace report {

// A reading's name, or a diagonal's as the window labels its input
// ("Diagonale oben links – unten rechts").
QString TapedLengthName(accuracy::TapedLength length);

// The same inside a sentence: a diagonal with its article ("die Diagonale
// …"), a reading as it is.
QString TapedLengthInSentence(accuracy::TapedLength length);

// An observation's name: its length's, with which taping it was where the
// length was taped more than once ("Seitenlänge rechts, 2. Messung").
QString ObservationName(const accuracy::PlotObservation& observation, bool inSentence = false);

} // namespace report
