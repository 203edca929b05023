/*
 * Turns a polygon outcome and its solution into the words and tables the window shows. ShapeText
 * picks one message for whatever stopped the solve, or warns of a nearly flexible shape.
 * SolutionSentencesOf words the area, its range, the closure, the suspect and the official area;
 * SolutionHtml wraps these with the residuals table built by ResidualsHeader and ResidualsRows.
 * MeasurementName gives each measurement the same name in all of these.
 */
#include "polygon_window/outcome_text.h"

#include "accuracy/estimate.h"
#include "accuracy/official_area.h"
#include "polygon/stiffness.h"
#include "report/accuracy_report_text.h"
#include "report/number_format.h"
#include "text/number_text.h"
#include "wording/list_in_words.h"

#include <QCoreApplication>

#include <cmath>

namespace polygon_window {

namespace {

using polygon_adjustment::MeasurementKind;

QString Tr(const char* text)
{
    return QCoreApplication::translate("polygon_window::OutcomeText", text);
}

QString Name(const polygon::PolygonSet& set, polygon::PointId point)
{
    return QString::fromStdString(set.Name(point));
}

// Joins two point names with an en dash.
QString Pair(const polygon::PolygonSet& set, polygon::PointId a, polygon::PointId b)
{
    return Name(set, a) + QStringLiteral("–") + Name(set, b);
}

// Figures to a fixed number of decimals, so that a column of them lines up
// and an area reads "350,50 m²", not "350,5 m²".
QString Number(double value, int decimals, char decimalSeparator)
{
    return report::NumberFormat(decimalSeparator).Fixed(value, decimals);
}

QString SetProblemText(const polygon::PolygonSet& set, const polygon::SetProblem& problem)
{
    using Reason = polygon::SetProblemReason;
    switch (problem.reason) {
    case Reason::TooFewCorners:
        return Tr("Ein Vieleck braucht mindestens drei Ecken.");
    case Reason::TooManyCorners:
        return Tr("Mehr als 200 Ecken sind nicht möglich.");
    case Reason::TooManyHelperPoints:
        return Tr("Mehr als 200 Hilfspunkte sind nicht möglich.");
    case Reason::TooManyLengths:
        return Tr("Es sind zu viele Längen.");
    case Reason::EmptyName:
        return Tr("Ein Punkt hat keinen Namen.");
    case Reason::NameTooLong:
        return Tr("Ein Name ist zu lang.");
    case Reason::DuplicateName:
        return Tr("Zwei Punkte heißen gleich.");
    case Reason::UnknownPoint:
        return Tr("Eine Länge nennt einen unbekannten Punkt.");
    // The point is named only when the problem refers to the lengths and its index is in range;
    // otherwise %1 is filled with an empty text.
    case Reason::SamePointTwice:
        return Tr("Eine Länge führt von einem Punkt zu ihm selbst (%1).")
            .arg(problem.part == polygon::SetPart::Lengths && problem.index < set.lengths.size()
                     ? Name(set, set.lengths[problem.index].from)
                     : QString());
    // A length that is not finite and one that is not positive share one sentence.
    case Reason::LengthNotFinite:
    case Reason::LengthNotPositive:
        return Tr("Jede Länge muss größer als 0 sein.");
    case Reason::SecondCornerTriangle:
        return Tr("Eine Ecke hat zwei Eckdreiecke.");
    case Reason::SecondChoice:
        return Tr("Für einen Punkt ist die Seite zweimal gewählt.");
    case Reason::AreaNotPositive:
        return Tr("Die Fläche laut Grundbuch muss größer als 0 sein.");
    }
    return {};
}

QString StartProblemText(const polygon::PolygonSet& set, const polygon::StartProblem& problem)
{
    using Reason = polygon::StartProblemReason;
    switch (problem.reason) {
    // The triangle is named by its three points in the order from, to, point, for example "A–B–H".
    case Reason::TriangleDoesNotClose:
        return Tr("Das Dreieck %1 schließt sich nicht: eine seiner Längen ist zu lang oder zu "
                  "kurz.")
            .arg(Name(set, problem.from) + QStringLiteral("–") + Name(set, problem.to) +
                 QStringLiteral("–") + Name(set, problem.point));
    case Reason::CornerTriangleDoesNotClose:
        return Tr("Das Eckdreieck an %1 schließt sich nicht: das Querstück ist zu lang oder zu "
                  "kurz.")
            .arg(Name(set, problem.point));
    case Reason::NotConnected:
        return Tr("Zum Punkt %1 führt keine Länge.").arg(Name(set, problem.point));
    }
    return {};
}

} // namespace

QString MeasurementName(const polygon::PolygonSet& set,
                        const polygon_adjustment::MeasurementSource& source)
{
    // Plain lengths are named by their two end points; any other kind refers to the corner
    // triangle at source.index.
    if (source.kind == MeasurementKind::Length) {
        const polygon::Length& length = set.lengths[source.index];
        return Pair(set, length.from, length.to);
    }
    const polygon::CornerTriangle& triangle = set.cornerTriangles[source.index];
    const std::size_t n = set.corners.size();
    const QString corner = Name(set, triangle.corner);
    switch (source.kind) {
    case MeasurementKind::TowardsPrevious:
        // Neighbour corners wrap around: with 5 corners, the previous of corner 0 is (0+5-1)%5 =
        // 4, and the next of corner 4 is (4+1)%5 = 0.
        return Tr("Eckdreieck an %1: Teilstück nach %2")
            .arg(corner, Name(set, (triangle.corner + n - 1) % n));
    case MeasurementKind::TowardsNext:
        return Tr("Eckdreieck an %1: Teilstück nach %2")
            .arg(corner, Name(set, (triangle.corner + 1) % n));
    // Any other kind is taken as the triangle's cross piece.
    default:
        return Tr("Eckdreieck an %1: Querstück").arg(corner);
    }
}

QString ShapeText(const polygon::PolygonSet& set, const polygon_adjustment::PolygonOutcome& outcome)
{
    // Only the first set problem is shown. The checks run in a fixed order, so the earliest stage
    // that stopped the solve speaks: set, start values, rigidity, adjustment, then stiffness.
    if (!outcome.setProblems.empty())
        return SetProblemText(set, outcome.setProblems.front());
    if (outcome.start && outcome.start->problem)
        return StartProblemText(set, *outcome.start->problem);
    if (outcome.rigidity && !outcome.rigidity->IsFixed()) {
        // The count of missing lengths picks the singular or the plural sentence; a suggested
        // length, where the rigidity check offers one, is appended as an example.
        const std::size_t missing = outcome.rigidity->MissingLengths();
        const QString example =
            outcome.rigidity->suggestedLength
                ? Tr(", zum Beispiel %1")
                      .arg(Pair(set, outcome.rigidity->suggestedLength->first,
                                outcome.rigidity->suggestedLength->second))
                : QString();
        if (missing == 1)
            return Tr("Die Form ist noch nicht bestimmt: es fehlt ein Maß%1.").arg(example);
        return Tr("Die Form ist noch nicht bestimmt: es fehlen %1 Maße%2.")
            .arg(missing)
            .arg(example);
    }
    // NotConverged gets its own sentence; any other failure is worded as lengths that do not fix
    // the shape.
    if (outcome.failure) {
        return *outcome.failure == adjustment::AdjustmentFailure::NotConverged
                   ? Tr("Die Ausgleichung kommt zu keinem Ende (sie konvergiert nicht); ein "
                        "Ergebnis gibt es daher nicht. Prüfen Sie die Längen.")
                   : Tr("Die Längen bestimmen die Form hier nicht; ein Ergebnis gibt es daher "
                        "nicht.");
    }
    // A solved set can still be nearly flexible; this warning is the one message a solution can
    // bring here.
    if (outcome.solution && polygon::IsNearlyFlexible(outcome.solution->stiffness))
        return Tr("Die Form ist fast beweglich: ein kleiner Fehler in einer Länge kann Ecken "
                  "weit verschieben. Ein weiteres Maß quer zur schwachen Stelle hilft.");
    return {};
}

QString AreaText(const polygon_adjustment::PolygonSolution& solution, char decimalSeparator)
{
    return Tr("Fläche %1 m² ± %2 m²")
        .arg(Number(solution.area.value, 2, decimalSeparator),
             Number(solution.area.standardUncertainty, 2, decimalSeparator));
}

SolutionSentences SolutionSentencesOf(const polygon::PolygonSet& set,
                                      const polygon_adjustment::PolygonSolution& solution,
                                      char decimalSeparator)
{
    SolutionSentences sentences;
    // Half range h = coverageFactor·u; an area of 350.50 with h = 0.24 gives the range 350.26 to
    // 350.74.
    const double halfRange = accuracy::coverageFactor * solution.area.standardUncertainty;
    sentences.area = AreaText(solution, decimalSeparator);
    sentences.range = Tr("95 %-Bereich: %1 m² bis %2 m²")
                          .arg(Number(solution.area.value - halfRange, 2, decimalSeparator),
                               Number(solution.area.value + halfRange, 2, decimalSeparator));
    // With no redundancy there is no test of the lengths, so the closure says so and, when a check
    // length was found, names it as the measurement that would help.
    if (solution.redundancy == 0) {
        sentences.closure = Tr("Keine Länge ist überzählig: ein Ablesefehler kann nicht bemerkt "
                               "werden.");
        if (solution.checkLength)
            sentences.closure += QLatin1Char(' ') +
                                 Tr("Ein weiteres Maß, zum Beispiel %1, würde das ändern.")
                                     .arg(Pair(set, solution.checkLength->first,
                                               solution.checkLength->second));
    } else if (solution.global) {
        // σ₀ is the square root of the variance factor, shown to two decimals beside the
        // redundancy; the global test's result picks the wording.
        const QString sigma =
            Number(std::sqrt(solution.global->VarianceFactor()), 2, decimalSeparator);
        sentences.closure = (solution.global->Passes()
                                 ? Tr("Die Längen passen zusammen (σ₀ = %1, %2 überzählig).")
                                 : Tr("Die Längen passen nicht zusammen (σ₀ = %1, %2 überzählig)."))
                                .arg(sigma)
                                .arg(solution.redundancy);
    }
    // The group's first index is the suspect itself; the rest are measurements the adjustment
    // cannot tell apart from it, listed after it.
    if (solution.suspect) {
        const std::vector<std::size_t>& group = solution.suspect->group;
        const polygon_adjustment::AdjustedMeasurement& suspect = solution.measurements[group.front()];
        // The sign of the estimated error picks the word, positive reading as too long and
        // anything else as too short; its size is shown without the sign.
        if (suspect.figures.test)
            sentences.suspect = Tr("Verdächtig ist %1: um %2 m zu %3.")
                                    .arg(MeasurementName(set, suspect.source),
                                         Number(std::fabs(suspect.figures.test->estimatedError), 2,
                                                decimalSeparator),
                                         suspect.figures.test->estimatedError > 0.0 ? Tr("lang")
                                                                                    : Tr("kurz"));
        QStringList others;
        for (std::size_t k = 1; k < group.size(); ++k)
            others << MeasurementName(set, solution.measurements[group[k]].source);
        if (!others.isEmpty())
            sentences.suspect += QLatin1Char(' ') +
                                 Tr("Die Messungen können sie nicht unterscheiden von %1.")
                                     .arg(wording::ListInWords(others));
    }
    // Only a set with an official area gets the comparison lines, built from the same estimate
    // that AreaEstimate gives.
    if (set.officialArea) {
        const accuracy::Estimate area = AreaEstimate(solution);
        sentences.officialArea =
            report::AccuracyReportText(decimalSeparator)
                .OfficialArea(accuracy::CompareOfficialArea(area, *set.officialArea), area)
                .lines;
    }
    return sentences;
}

accuracy::Estimate AreaEstimate(const polygon_adjustment::PolygonSolution& solution)
{
    return {solution.area.value, solution.area.standardUncertainty};
}

QStringList ResidualsHeader()
{
    // Five columns, in the order in which ResidualsRows fills each row.
    return {Tr("Messung"), Tr("gemessen"), Tr("ausgeglichen"), Tr("Verbesserung"), Tr("w")};
}

std::vector<QStringList> ResidualsRows(const polygon::PolygonSet& set,
                                       const polygon_adjustment::PolygonSolution& solution,
                                       char decimalSeparator)
{
    std::vector<QStringList> rows;
    // Each row has five cells matching the header: the name, the reading as typed, the adjusted
    // value to 3 decimals, the residual negated and signed to 3 decimals, and w to 2 decimals, or
    // a dash where no test was made.
    for (const polygon_adjustment::AdjustedMeasurement& m : solution.measurements)
        rows.push_back({MeasurementName(set, m.source),
                        // As read, to the digits the user wrote down.
                        QString::fromStdString(text::FormatAtLeastTwoDecimals(
                            m.figures.observed, decimalSeparator)),
                        Number(m.figures.adjusted, 3, decimalSeparator),
                        report::NumberFormat(decimalSeparator).Signed(-m.figures.residual, 3),
                        m.figures.test ? Number(m.figures.test->w, 2, decimalSeparator)
                                       : QStringLiteral("–")});
    return rows;
}

QString SolutionHtml(const polygon::PolygonSet& set,
                     const polygon_adjustment::PolygonSolution& solution, char decimalSeparator)
{
    const SolutionSentences sentences = SolutionSentencesOf(set, solution, decimalSeparator);
    // Every sentence is HTML-escaped before it goes into markup, so a name holding < or & shows as
    // plain text.
    QString html = QStringLiteral("<p><b>%1</b><br>%2</p>")
                       .arg(sentences.area.toHtmlEscaped(), sentences.range.toHtmlEscaped());
    // An empty closure or suspect sentence leaves out its paragraph; the suspect's paragraph is
    // set in red.
    if (!sentences.closure.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(sentences.closure.toHtmlEscaped());
    if (!sentences.suspect.isEmpty())
        html += QStringLiteral("<p style=\"color:#c80000\">%1</p>")
                    .arg(sentences.suspect.toHtmlEscaped());
    for (const QString& line : sentences.officialArea)
        html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    // Fills a cell template with an alignment and escaped text, the first column left and the rest
    // right, so the numbers line up.
    const auto row = [](const QStringList& cells, const QString& cell) {
        QString tableRow = QStringLiteral("<tr>");
        for (qsizetype i = 0; i < cells.size(); ++i)
            tableRow += cell.arg(i == 0 ? QStringLiteral("left") : QStringLiteral("right"),
                                 cells[i].toHtmlEscaped());
        return tableRow + QStringLiteral("</tr>");
    };
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    html += row(ResidualsHeader(), QStringLiteral("<th align=\"%1\">%2</th>"));
    for (const QStringList& cells : ResidualsRows(set, solution, decimalSeparator))
        html += row(cells, QStringLiteral("<td align=\"%1\">%2</td>"));
    return html + QStringLiteral("</table>");
}

} // namespace polygon_window
