#include "report/check_text.h"

#include "report/problem_text.h"
#include "wording/list_in_words.h"
#include "wording/reading_name.h"

#include <cmath>
#include <vector>

namespace report {
namespace {

// The suspects in groups of one rank each: readings that tie stand together.
std::vector<std::vector<accuracy::Suspect>> ByRank(const std::vector<accuracy::Suspect>& suspects)
{
    std::vector<std::vector<accuracy::Suspect>> groups;
    for (const accuracy::Suspect& suspect : suspects) {
        if (groups.empty() || groups.back().front().rank != suspect.rank)
            groups.emplace_back();
        groups.back().push_back(suspect);
    }
    return groups;
}

} // namespace

QString CheckText::DiagonalName(accuracy::CheckDiagonal diagonal)
{
    return diagonal == accuracy::CheckDiagonal::TopLeftToBottomRight
               ? tr("Diagonale oben links – unten rechts")
               : tr("Diagonale unten links – oben rechts");
}

QString CheckText::Verdict(accuracy::CheckVerdict verdict)
{
    return verdict == accuracy::CheckVerdict::Fits ? tr("passt")
                                                   : tr("passt nicht – mindestens ein Maß "
                                                        "stimmt nicht");
}

QStringList CheckText::Lines(const accuracy::CheckOutcome& check, double measured) const
{
    const QString name = DiagonalName(check.diagonal);
    if (!check.comparison)
        return {tr("%1: gemessen %2 m, aus den sieben Maßen nicht vorherzusagen. %3")
                    .arg(name, numbers_.General(measured),
                         check.problem ? ProblemText(numbers_).Of(*check.problem) : QString())
                    .trimmed()};
    QStringList lines{name + QStringLiteral(": ") + Comparison(*check.comparison)};
    if (check.blunders)
        lines << Blunders(*check.blunders);
    return lines;
}

QString CheckText::Comparison(const accuracy::CheckComparison& comparison) const
{
    const accuracy::RoundedEstimate predicted = accuracy::RoundForDisplay(comparison.predicted);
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

QStringList CheckText::Blunders(const accuracy::BlunderSearch& search) const
{
    QStringList lines;
    const auto groups = ByRank(search.suspects);
    bool first = true;
    for (const auto& group : groups) {
        QStringList suspects;
        for (const accuracy::Suspect& suspect : group)
            suspects << Suspect(suspect);
        const QString together = suspects.join(tr(" oder "));
        if (first && search.HasLikelyMisreading())
            lines << tr("Vermutlich falsch abgelesen: %1").arg(together);
        else if (first)
            lines << tr("Mehrere Maße könnten den Unterschied erklären, keines fällt als "
                        "typischer Ablesefehler auf: %1")
                         .arg(together);
        else
            lines << tr("Auch möglich: %1").arg(together);
        first = false;
    }
    QStringList unseen;
    for (const geometry::Reading reading : search.unseen)
        unseen << wording::ReadingName(reading);
    if (!unseen.isEmpty())
        lines << tr("Diese Kontrolle kann %1 nicht prüfen, denn die Diagonale hängt nicht davon "
                    "ab.")
                     .arg(wording::ListInWords(unseen));
    QStringList unexplained;
    for (const geometry::Reading reading : search.unexplained)
        unexplained << wording::ReadingName(reading);
    if (unexplained.size() == 1)
        lines << tr("%1 kann den Unterschied allein nicht erklären.").arg(unexplained.front());
    else if (!unexplained.isEmpty())
        lines << tr("%1 können den Unterschied allein nicht erklären.")
                     .arg(wording::ListInWords(unexplained));
    return lines;
}

// "Seitenlänge rechts (1 m zu kurz?)" where the slip is likely, else the
// value that would make the check fit.
QString CheckText::Suspect(const accuracy::Suspect& suspect) const
{
    const QString name = wording::ReadingName(suspect.reading);
    if (suspect.misreading)
        return name + QLatin1Char(' ') + SlipHint(suspect);
    return tr("%1 (%2 m statt %3 m?)")
        .arg(name, numbers_.Length(suspect.solution), numbers_.Length(suspect.read));
}

QString CheckText::SlipHint(const accuracy::Suspect& suspect) const
{
    const accuracy::Misreading& slip = *suspect.misreading;
    if (slip.kind == accuracy::MisreadingKind::SwappedDigits)
        return tr("(Ziffern vertauscht: %1 m statt %2 m?)")
            .arg(numbers_.Length(suspect.read + slip.change), numbers_.Length(suspect.read));
    const QString size = numbers_.Length(std::fabs(slip.change));
    // The change is true value minus reading: a positive one was read short.
    return slip.change > 0.0 ? tr("(%1 m zu kurz?)").arg(size) : tr("(%1 m zu lang?)").arg(size);
}

} // namespace report
