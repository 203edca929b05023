/*
 * Words one check diagonal: its name, what was measured beside what the seven readings predict,
 * and the verdict. Lines chooses between a sentence for a check that could not be predicted and
 * one built by Comparison.
 */
#include "report/check_text.h"

#include "report/problem_text.h"

namespace report {

QString CheckText::DiagonalName(accuracy::CheckDiagonal diagonal)
{
    return diagonal == accuracy::CheckDiagonal::TopLeftToBottomRight
               ? tr("Diagonale oben links – unten rechts")
               : tr("Diagonale unten links – oben rechts");
}

QString CheckText::Verdict(accuracy::CheckVerdict verdict)
{
    // Any verdict other than Fits gets the text that at least one reading is wrong.
    return verdict == accuracy::CheckVerdict::Fits ? tr("passt")
                                                   : tr("passt nicht – mindestens ein Maß "
                                                        "stimmt nicht");
}

QStringList CheckText::Lines(const accuracy::CheckOutcome& check, double measured) const
{
    const QString name = DiagonalName(check.diagonal);
    // The measured value comes from the caller. The problem's text is appended if there is one,
    // and trimmed() removes the trailing blank when there is none.
    if (!check.comparison)
        return {tr("%1: gemessen %2 m, aus den sieben Maßen nicht vorherzusagen. %3")
                    .arg(name, numbers_.General(measured),
                         check.problem ? ProblemText(numbers_).Of(*check.problem) : QString())
                    .trimmed()};
    return {name + QStringLiteral(": ") + Comparison(*check.comparison)};
}

QString CheckText::Comparison(const accuracy::CheckComparison& comparison) const
{
    const accuracy::RoundedEstimate predicted = accuracy::RoundForDisplay(comparison.predicted);
    // The difference is rounded with the combined uncertainty as its uncertainty, so the
    // difference and the allowed range share one number of places. The allowed range is the
    // expanded figure.
    const accuracy::RoundedEstimate difference =
        accuracy::RoundForDisplay({comparison.difference, comparison.combinedUncertainty});
    return tr("gemessen %1 m, aus den sieben Maßen %2 ± %3 m, Unterschied %4 m (erlaubt ± %5 m): "
              "%6")
        .arg(numbers_.General(comparison.measured),
             numbers_.Fixed(predicted.value, predicted.decimals),
             numbers_.Fixed(predicted.uncertainty, predicted.decimals),
             numbers_.Signed(difference.value, difference.decimals),
             numbers_.Fixed(difference.expanded, difference.decimals), Verdict(comparison.verdict));
}

} // namespace report
