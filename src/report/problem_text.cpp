/*
 * Words the reason a measurement set gives no figures. Of dispatches on problem.reason to one
 * helper per group of reasons. Each helper looks up the lengths it needs in problem.readings with
 * LengthIn, writes them through NumberFormat and fills a translated template. NegativeReading is
 * separate: it warns about a reading below 0, which the calculation still uses.
 */
#include "report/problem_text.h"

#include "wording/list_in_words.h"
#include "wording/reading_name.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace report {
namespace {

using accuracy::ProblemReason;
using geometry::Reading;

double LengthIn(const accuracy::SetProblem& problem, Reading reading)
{
    // This is a linear search where the first match wins. A reading that is not listed counts as
    // 0.0, so the sentence still fills and shows "0".
    const auto found =
        std::find_if(problem.readings.begin(), problem.readings.end(),
                     [reading](const geometry::ReadingLength& r) { return r.reading == reading; });
    return found == problem.readings.end() ? 0.0 : found->length;
}

// Where the diagonal from top left to bottom right comes from.
QString DiagonalSource()
{
    // The diagonal from top left to bottom right is not taped: it is derived from the left and
    // bottom sides and the angle, and this phrase says so in the sentence.
    return QCoreApplication::translate("report::ProblemText", "aus %1, %2 und dem Winkel")
        .arg(wording::ReadingName(Reading::Left), wording::ReadingName(Reading::Bottom));
}

} // namespace

QString ProblemText::CornerTriangle(const accuracy::SetProblem& problem) const
{
    const double partLeft = LengthIn(problem, Reading::PartLeft);
    const double partBottom = LengthIn(problem, Reading::PartBottom);
    const QString cross = numbers_.Length(LengthIn(problem, Reading::CrossPiece));
    const QString left = numbers_.Length(partLeft);
    const QString bottom = numbers_.Length(partBottom);
    // Two reasons have their own sentence. Any other reason that reaches this point (from Of, only
    // FlatCornerTriangle) gets the flat-triangle sentence.
    switch (problem.reason) {
    case ProblemReason::CrossPieceTooLong:
        // The cross piece breaks the triangle rule by being longer than both parts together. For
        // example, 3 m against 1 m + 1.5 m = 2.5 m.
        return tr("Das Querstück (%1 m) ist länger als die beiden Teilstücke links (%2 m) und "
                  "unten (%3 m) zusammen (%4 m): so schließt sich das Dreieck an der Ecke unten "
                  "links nicht. Die drei Maße prüfen.")
            .arg(cross, left, bottom, numbers_.Length(partLeft + partBottom));
    case ProblemReason::CrossPieceTooShort:
        // Here the cross piece is shorter than the difference of the parts. For example, left 4 m
        // and bottom 1 m give a difference of 3 m, which a 2 m cross piece cannot close.
        return tr("Das Querstück (%1 m) ist kürzer als der Unterschied der Teilstücke links "
                  "(%2 m) und unten (%3 m), der %4 m beträgt: so schließt sich das Dreieck an "
                  "der Ecke unten links nicht. Die drei Maße prüfen.")
            .arg(cross, left, bottom, numbers_.Length(std::fabs(partLeft - partBottom)));
    default:
        break;
    }
    return tr("Das Dreieck an der Ecke unten links ist flach (Teilstück links %1 m, Teilstück "
              "unten %2 m, Querstück %3 m): der Winkel ist genau 0° oder 180°, und wie genau er "
              "ist, lässt sich nicht angeben. Die drei Maße prüfen.")
        .arg(left, bottom, cross);
}

QString ProblemText::UpperSides(const accuracy::SetProblem& problem) const
{
    const double top = LengthIn(problem, Reading::Top);
    const double right = LengthIn(problem, Reading::Right);
    // A missing diagonal is written as 0.
    const QString diagonal = numbers_.Length(problem.diagonal.value_or(0.0));
    switch (problem.reason) {
    case ProblemReason::SidesTooShortToReach:
        // The multi-argument QString::arg fills placeholders by number, not by position. So the
        // diagonal goes to %4 and its source to %5, even though %5 comes first in the text.
        return tr("Die Seitenlängen oben (%1 m) und rechts (%2 m) sind zusammen nur %3 m lang, "
                  "die Diagonale von oben links nach unten rechts (%5) aber %4 m: die beiden "
                  "Seiten reichen nicht über sie hinweg.")
            .arg(numbers_.Length(top), numbers_.Length(right), numbers_.Length(top + right),
                 diagonal, DiagonalSource());
    case ProblemReason::SidesTooLongToMeet:
        // For example, top 10 m and right 3 m differ by 7 m, which is more than a 5 m diagonal, so
        // the sides cannot meet.
        return tr("Die Seitenlängen oben (%1 m) und rechts (%2 m) unterscheiden sich um %3 m, "
                  "mehr als die Diagonale von oben links nach unten rechts (%5) lang ist (%4 m): "
                  "die beiden Seiten sind zu lang, um sich in einer Ecke oben rechts zu treffen.")
            .arg(numbers_.Length(top), numbers_.Length(right),
                 numbers_.Length(std::fabs(top - right)), diagonal, DiagonalSource());
    default:
        break;
    }
    // Only FlatUpperTriangle comes here from Of: the three lengths lie on one line.
    return tr("Die Seitenlängen oben (%1 m) und rechts (%2 m) liegen mit der Diagonalen von oben "
              "links nach unten rechts (%3 m) auf einer Geraden: die Ecke oben rechts ist keine "
              "Ecke, und wie genau die Fläche ist, lässt sich nicht angeben.")
        .arg(numbers_.Length(top), numbers_.Length(right), diagonal);
}

// This is static because it writes no numbers. Every listed reading is named, since the listed
// readings are the ones of 0 m.
QString ProblemText::PartialLengthZero(const accuracy::SetProblem& problem)
{
    QStringList names;
    for (const geometry::ReadingLength& zero : problem.readings)
        names << wording::ReadingName(zero.reading);
    // The verb agrees with the count: "ist" for one name, "sind" for more.
    const QString reason = names.size() == 1
                               ? tr("%1 ist 0 m lang: ohne zwei Teilstücke hat das Dreieck an "
                                    "der Ecke unten links keinen Winkel.")
                               : tr("%1 sind 0 m lang: ohne zwei Teilstücke hat das Dreieck an "
                                    "der Ecke unten links keinen Winkel.");
    return reason.arg(wording::ListInWords(names));
}

QString ProblemText::TooLarge(const accuracy::SetProblem& problem) const
{
    // With no reading listed, the sentence stays general.
    if (problem.readings.empty())
        return tr("Die Maße sind zu groß: die Berechnung überschreitet den Zahlenbereich, den "
                  "sie fassen kann.");
    // Only the first listed reading is named. General shows its value unrounded.
    const geometry::ReadingLength& largest = problem.readings.front();
    return tr("%1 (%2 m) ist zu groß: die Berechnung überschreitet den Zahlenbereich, den sie "
              "fassen kann.")
        .arg(wording::ReadingName(largest.reading), numbers_.General(largest.length));
}

QString ProblemText::LowerTriangle(const accuracy::SetProblem& problem) const
{
    // General writes the values without the centimetre rounding that Length applies below 1e13.
    return tr("Die Seitenlängen links (%1 m) und unten (%2 m) bilden mit der Diagonalen von "
              "oben links nach unten rechts (%3 m) kein Dreieck: die Zahlen liegen am Rand "
              "dessen, was die Berechnung fassen kann.")
        .arg(numbers_.General(LengthIn(problem, Reading::Left)),
             numbers_.General(LengthIn(problem, Reading::Bottom)),
             numbers_.General(problem.diagonal.value_or(0.0)));
}

QString ProblemText::ZeroDiagonal(const accuracy::SetProblem& problem) const
{
    // The left and bottom sides are shown because they are what the diagonal is derived from.
    return tr("Die Diagonale von oben links nach unten rechts ist 0 m lang (%1 %2 m, %3 %4 m): "
              "ohne sie gibt es keine Fläche, deren Genauigkeit sich angeben ließe.")
        .arg(wording::ReadingName(Reading::Left), numbers_.Length(LengthIn(problem, Reading::Left)),
             wording::ReadingName(Reading::Bottom),
             numbers_.Length(LengthIn(problem, Reading::Bottom)));
}

QString ProblemText::Of(const accuracy::SetProblem& problem) const
{
    // TooLarge, and any value not listed here, leaves the switch and gets the TooLarge sentence,
    // so every path returns a text.
    switch (problem.reason) {
    case ProblemReason::PartialLengthZero:
        return PartialLengthZero(problem);
    case ProblemReason::CrossPieceTooLong:
    case ProblemReason::CrossPieceTooShort:
    case ProblemReason::FlatCornerTriangle:
        return CornerTriangle(problem);
    case ProblemReason::SidesTooShortToReach:
    case ProblemReason::SidesTooLongToMeet:
    case ProblemReason::FlatUpperTriangle:
        return UpperSides(problem);
    case ProblemReason::LowerTriangleCannotClose:
        return LowerTriangle(problem);
    case ProblemReason::ZeroDiagonal:
        return ZeroDiagonal(problem);
    case ProblemReason::TooLarge:
        break;
    }
    return TooLarge(problem);
}

QString ProblemText::NegativeReading(const geometry::ReadingLength& negative) const
{
    // Length keeps the sign, so the negative value shows as it was entered, rounded to
    // centimetres.
    return tr("%1 ist negativ (%2 m), doch ein Bandmaß zeigt keine negativen Werte. Die "
              "Berechnung nimmt den Wert, wie er ist; bitte das Maß prüfen.")
        .arg(wording::ReadingName(negative.reading), numbers_.Length(negative.length));
}

} // namespace report
