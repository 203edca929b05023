/*
 * Turns the search for misread tapings into German report sentences. Lines looks at the first
 * finder round and adds the second round only when the search says more than one length is wrong.
 * RoundLines picks one of three wordings: nobody can be named, a single suspect with its direction
 * and size, or a group the measurements cannot tell apart, followed by one SlipLine for each
 * member that carries a slip. GlobalTest and Size stand on their own. Every number goes through
 * the NumberFormat held by value.
 */
#include "report/misreading_text.h"

#include "report/taped_length_name.h"

#include <algorithm>
#include <cmath>

namespace report {
namespace {

// "A", "A oder B", "A, B oder C".
QString AnyOf(const QStringList& names, const QString& orWord)
{
    // An empty list joins to an empty string, and a single name comes back as it is.
    if (names.size() < 2)
        return names.join(QString());
    // For example, {A, B, C} becomes "A, B" + " oder " + "C".
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + orWord + names.back();
}

} // namespace

QStringList MisreadingText::Lines(const accuracy::MisreadingSearch& search) const
{
    // With no rounds, or a first round that found the lengths consistent, the result is empty,
    // which callers read as "the lengths fit".
    if (search.rounds.empty() ||
        search.rounds.front().verdict == accuracy::FinderVerdict::Consistent)
        return {};
    QStringList lines = RoundLines(search.rounds.front());
    // The second round is the search again without the first suspect, so its lines follow the
    // sentence that says so.
    if (search.MoreThanOneWrong())
        lines << tr("Auch ohne dieses Maß passen die übrigen nicht zusammen: vermutlich ist "
                    "mehr als ein Maß falsch.")
              << RoundLines(search.rounds[1]);
    return lines;
}

QStringList MisreadingText::RoundLines(const accuracy::FinderRound& round) const
{
    // The empty-group test also guards the front() call below.
    if (round.verdict == accuracy::FinderVerdict::NobodyToName || round.group.empty())
        return {tr("Die Maße passen nicht zusammen; welches falsch ist, lässt sich nicht sagen.")};
    if (round.group.size() == 1) {
        const accuracy::SuspectReading& suspect = round.group.front();
        const QString direction = Direction(suspect.estimatedError);
        // A check diagonal gets its own wording because the named suspect is the check itself
        // rather than one of the readings.
        if (std::holds_alternative<accuracy::CheckDiagonal>(suspect.taped.length))
            return {tr("Die %1 selbst ist vermutlich falsch abgelesen (%2?)")
                        .arg(ObservationName(suspect.taped), direction)};
        return {tr("Vermutlich falsch abgelesen: %1 (%2?)")
                    .arg(ObservationName(suspect.taped), direction)};
    }
    QStringList names;
    for (const accuracy::SuspectReading& member : round.group)
        names << ObservationName(member.taped, true);
    // The in-sentence form gives a diagonal its article "die", so the first letter is raised below
    // in case the list starts with one.
    QString together = AnyOf(names, tr(" oder "));
    // A diagonal listed first starts the sentence with its article.
    together[0] = together[0].toUpper();
    QStringList lines{tr("%1 – die Messungen können das nicht unterscheiden").arg(together)};
    // Only members with a slip get an extra line; the others are just named in the group sentence.
    for (const accuracy::SuspectReading& member : round.group)
        if (member.slip)
            lines << SlipLine(member);
    return lines;
}

// "etwa 1 m zu kurz": ∇̂ is true value minus reading, so a positive one was
// read short; one significant digit says as much as the estimate knows.
QString MisreadingText::Direction(double estimatedError) const
{
    // Worked examples: 0.034 gives floor(log10) = -2, so 2 decimals, 3.4 rounds to 3 and the text
    // is "0,03". 0.98 gives 1 decimal, 9.8 rounds to 10, so 0 decimals and "1".
    const double size = std::fabs(estimatedError);
    int decimals = size > 0.0 ? -static_cast<int>(std::floor(std::log10(size))) : 2;
    // 0,98 rounds up to 1, which needs a digit less.
    if (std::round(size * std::pow(10.0, decimals)) >= 10.0)
        --decimals;
    // At or above 10, decimals would go negative and round to tens; clamping to 0 keeps whole
    // metres instead, so 23 stays "23". An error of exactly 0 gets 2 decimals and, not being
    // positive, reads "zu lang".
    decimals = std::max(0, decimals);
    const QString metres = numbers_.Fixed(size, decimals);
    return estimatedError > 0.0 ? tr("etwa %1 m zu kurz").arg(metres)
                                : tr("etwa %1 m zu lang").arg(metres);
}

QString MisreadingText::SlipLine(const accuracy::SuspectReading& member) const
{
    // RoundLines calls this only for members whose slip is set.
    const accuracy::Misreading& slip = *member.slip;
    const QString name = ObservationName(member.taped);
    // The first number is the reading plus the change, the second the reading. For example, a
    // reading of 12.3 with a change of 9 gives "21,3 m statt 12,3 m".
    if (slip.kind == accuracy::MisreadingKind::SwappedDigits)
        return tr("%1: mit vertauschten Ziffern abgelesen (%2 m statt %3 m) passt zu einem "
                  "Ablesefehler")
            .arg(name, numbers_.Length(member.read + slip.change), numbers_.Length(member.read));
    const QString size = numbers_.Length(std::fabs(slip.change));
    // The sign means the same as in Direction: a positive change says the tape was read short.
    return slip.change > 0.0
               ? tr("%1: %2 m zu kurz abgelesen passt zu einem Ablesefehler").arg(name, size)
               : tr("%1: %2 m zu lang abgelesen passt zu einem Ablesefehler").arg(name, size);
}

QString MisreadingText::GlobalTest(const adjustment::GlobalTest& test) const
{
    // σ̂₀ is the square root of the variance factor, written with two decimals.
    const QString sigma = numbers_.Fixed(std::sqrt(test.VarianceFactor()), 2);
    return test.Passes()
               ? tr("Alle Maße passen im Rahmen ihrer Unsicherheit zusammen (σ̂₀ = %1, "
                    "Globaltest bei 95 % bestanden).")
                     .arg(sigma)
               : tr("Die Maße passen nicht im Rahmen ihrer Unsicherheit zusammen (σ̂₀ = %1, "
                    "Globaltest bei 95 % nicht bestanden).")
                     .arg(sigma);
}

QString MisreadingText::Size(double metres) const
{
    // Below a metre the value is shown in whole centimetres, never under 1: 0.153 gives "15 cm",
    // and 0.004 rounds to 0 and is raised to "1 cm". From a metre on there is one decimal, so 1.24
    // gives "1,2 m".
    if (metres < 1.0)
        return tr("%1 cm").arg(numbers_.Fixed(std::max(1.0, std::round(metres * 100.0)), 0));
    return tr("%1 m").arg(numbers_.Fixed(metres, 1));
}

} // namespace report
