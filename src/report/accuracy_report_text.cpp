/*
 * Builds the accuracy report as headed sections of German lines from an accuracy request and its
 * computed report, and flattens such sections into plain text. Sections decides which sections
 * appear and in what order, and hands each one to a private builder. The builders only read the
 * report and share a single piece of state: the numbers_ formatter, set in the constructor,
 * through which every number is written. Adjusted and Observations dereference report.adjusted,
 * and Adjusted also dereferences report.figures, so Sections calls them only after checking both.
 */
#include "report/accuracy_report_text.h"

#include "report/check_text.h"
#include "report/measured_check.h"
#include "report/misreading_text.h"
#include "report/problem_text.h"
#include "report/taped_length_name.h"
#include "wording/list_in_words.h"
#include "wording/reading_name.h"
#include "wording/tape_class_text.h"

#include <algorithm>
#include <cmath>

namespace report {

// The order is the negative-readings warning, then the problem, then everything that needs
// figures, and Assumptions last. A report with neither figures nor a problem still yields the
// Assumptions section. A report with both a problem and figures gets both.
QList<ReportSection> AccuracyReportText::Sections(const accuracy::AccuracyRequest& request,
                                                  const accuracy::AccuracyReport& report) const
{
    QList<ReportSection> sections;
    // One warning section holds one line per negative reading, in the report's order.
    if (!report.negativeReadings.empty()) {
        ReportSection warning{tr("Achtung"), {}};
        for (const geometry::ReadingLength& negative : report.negativeReadings)
            warning.lines << ProblemText(numbers_).NegativeReading(negative);
        sections << warning;
    }
    if (report.problem)
        sections << ReportSection{tr("Berechnung nicht möglich"),
                                  {ProblemText(numbers_).Of(*report.problem)}};
    if (report.figures) {
        // What is wrong first, then what the user came for, why it is so last.
        const bool redundant = report.adjusted && report.adjusted->redundancy > 0;
        // A check without a comparison (nothing could be predicted) never counts as failing here,
        // whatever its problem.
        const bool checkFails = std::ranges::any_of(report.checks, [](const auto& check) {
            return check.comparison &&
                   check.comparison->verdict == accuracy::CheckVerdict::DoesNotFit;
        });
        // The failure to adjust comes first among the figure sections, ahead of the adjusted
        // values it explains are missing.
        if (report.adjustmentFailure)
            sections << NoAdjustment(*report.adjustmentFailure);
        if (redundant)
            sections << Adjusted(report);
        if (checkFails)
            sections << Checks(request, report.checks);
        // When adjusted values are shown above, the plain figures are headed as coming from the
        // seven readings alone, so the two areas are not taken for the same result.
        sections << Figures(redundant ? tr("Ergebnisse aus den sieben Maßen allein")
                                      : tr("Ergebnisse mit Messunsicherheit"),
                            *report.figures);
        // The checks appear only once: ahead of the figures when one fails, here otherwise. If
        // checkFails is true the list cannot be empty, so the two calls never both run.
        if (!report.checks.empty() && !checkFails)
            sections << Checks(request, report.checks);
        // The official area is compared with the figures from the seven readings, even when an
        // adjusted area exists.
        if (report.officialArea)
            sections << OfficialArea(*report.officialArea, report.figures->area);
        // Help is always added when there are figures, even with no advice and no plan; it is then
        // a heading without lines.
        sections << Help(report.advice, report.plan);
        if (redundant)
            sections << Observations(*report.adjusted);
        sections << Contributions(*report.figures);
    }
    sections << Assumptions(request.tape);
    return sections;
}

// Each block ends in a newline, so joining blocks with another newline leaves one blank line
// between sections. An empty list gives an empty string, and a section without lines still prints
// its heading.
QString AccuracyReportText::PlainText(const QList<ReportSection>& sections)
{
    QStringList blocks;
    for (const ReportSection& section : sections) {
        QString block = section.heading + QLatin1Char('\n');
        for (const QString& line : section.lines)
            block += QStringLiteral("  ") + line + QLatin1Char('\n');
        blocks << block;
    }
    return blocks.join(QLatin1Char('\n'));
}

QString AccuracyReportText::ModelExplanation()
{
    // A text to read through rather than figures to take over: its numbers
    // are written as German writes them, whatever the regional settings.
    constexpr char germanSeparator = ',';
    // The three placeholders take each tape class's limit with a comma as the separator. The
    // threshold 3,29 and the 95 % are written into the text itself, not read from the adjustment.
    return tr("Jedes Maß ist nur so genau wie das Bandmaß und wie es abgelesen und angelegt wird. "
              "Parzello rechnet mit zwei Fehlerquellen:\n\n"
              "Das Bandmaß: Die EU-Messgeräterichtlinie erlaubt einem Bandmaß der Klasse I %1, der "
              "Klasse II %2 und der Klasse III %3, die Länge auf ganze Meter aufgerundet; "
              "ein Bandmaß unbekannter Klasse zählt wie Klasse III. Diese Grenze gilt als "
              "gleichverteilt, ihre Standardunsicherheit ist sie geteilt durch √3. Der feste Teil "
              "streut von Maß zu Maß unabhängig; der Teil je Meter ist ein Fehler des Bandes "
              "selbst "
              "und steckt in allen sieben Maßen gleich.\n\n"
              "Ablesen und Anlegen: die Unsicherheit eines einzelnen Maßes im Gelände (eine "
              "Standardabweichung), unabhängig von Maß zu Maß. Sie überwiegt die Klasse meist bei "
              "Weitem.\n\n"
              "Daraus folgt die Unsicherheit von Winkel, Diagonale und Fläche in erster Näherung "
              "(nach dem GUM, dem Leitfaden zur Angabe der Messunsicherheit) über dieselben "
              "Rechenschritte wie die Berechnung selbst. Angegeben wird der Wert ± seine "
              "Standardunsicherheit u; der wahre Wert liegt mit etwa 95 % Wahrscheinlichkeit im "
              "Bereich ± 2u.\n\n"
              "Ein Kontrollmaß passt, wenn es höchstens um das Doppelte der gemeinsamen "
              "Unsicherheit von Vorhersage und Kontrolle von der Vorhersage abweicht.\n\n"
              "Mit Kontrolldiagonalen oder wiederholten Maßen gleicht Parzello alle Maße "
              "gemeinsam aus (nach der Methode der kleinsten Quadrate): Jedes Maß zählt nach "
              "seiner Unsicherheit mit, und die Fläche wird genauer. Dann prüft es, ob die Maße "
              "im Rahmen ihrer Unsicherheit zusammenpassen (Globaltest bei 95 %), und jedes "
              "einzelne Maß (w-Test nach Baarda, verdächtig ab 3,29). Ein Maß, das kein anderes "
              "kontrolliert, ist „nicht kontrolliert“: Ein Ablesefehler darin fällt nicht auf, "
              "wie groß er auch ist. Maße, deren Fehler sich gleich auswirken, lassen sich nicht "
              "unterscheiden; dann nennt Parzello alle und zuerst das, bei dem ein typischer "
              "Ablesefehler (ein ganzer oder halber Meter, ein Dezimeter, zwei vertauschte "
              "Ziffern) passt.")
        .arg(wording::TapeClassLimits(accuracy::TapeClass::I, germanSeparator),
             wording::TapeClassLimits(accuracy::TapeClass::II, germanSeparator),
             wording::TapeClassLimits(accuracy::TapeClass::III, germanSeparator));
}

ReportSection AccuracyReportText::Assumptions(const accuracy::TapeModel& tape) const
{
    // The handling error goes through General rather than Fixed, so it is written with the
    // formatter's general style instead of a chosen number of places.
    return {tr("Annahmen"),
            {tr("Bandmaß: %1; Ablesen und Anlegen: ± %2 m je Maß (eine Standardabweichung).")
                 .arg(wording::TapeClassName(tape.tapeClass), numbers_.General(tape.handling))}};
}

ReportSection AccuracyReportText::Figures(const QString& heading,
                                          const accuracy::PropagatedFigures& figures) const
{
    // Three estimate lines come first, then the line explaining ± and the bracket. The diagonal
    // takes its name from CheckText::DiagonalName, so it reads the same as the check lines and the
    // window's label.
    ReportSection section{
        heading,
        {EstimateLine(tr("Fläche"), figures.area, QStringLiteral("m²")),
         EstimateLine(tr("Winkel unten links"), figures.angleDegrees, QStringLiteral("°")),
         EstimateLine(CheckText::DiagonalName(accuracy::CheckDiagonal::TopLeftToBottomRight),
                      figures.diagonal, QStringLiteral("m")),
         tr("± ist die Standardunsicherheit; in Klammern steht der Bereich, in dem der wahre "
            "Wert mit etwa 95 % Wahrscheinlichkeit liegt.")}};
    // Whether the angle is too uncertain is decided by PropagatedFigures. The warning only adds
    // the angle's uncertainty to the sentence.
    if (figures.AngleTooUncertain()) {
        section.lines << tr("Achtung: Der Winkel ist nur auf ± %1 ° genau, denn das Dreieck an "
                            "der Ecke unten links ist ungünstig geformt (zu klein, zu spitz oder "
                            "zu flach), so dass schon ein Zentimeter im Querstück den Winkel "
                            "stark verschiebt. Besser längere, etwa gleich lange Teilstücke "
                            "abmessen, dann wird auch das Querstück lang und der Winkel genau.")
                             .arg(numbers_.Uncertainty(figures.angleDegrees.uncertainty));
    }
    return section;
}

// "Fläche: 400,0 ± 1,1 m² (95 %: 397,8 bis 402,2 m²)"
QString AccuracyReportText::EstimateLine(const QString& label, const accuracy::Estimate& estimate,
                                         const QString& unit) const
{
    // Value, uncertainty and both bounds use the single number of places that RoundForDisplay
    // chooses. The bounds are computed from the rounded value and rounded expanded figure, so they
    // agree with the digits shown; for example, 400.0 with an expanded 2.2 gives 397.8 and 402.2.
    // The unit fills %4 twice.
    const accuracy::RoundedEstimate shown = accuracy::RoundForDisplay(estimate);
    return tr("%1: %2 ± %3 %4 (95 %: %5 bis %6 %4)")
        .arg(label, numbers_.Fixed(shown.value, shown.decimals),
             numbers_.Fixed(shown.uncertainty, shown.decimals), unit,
             numbers_.Fixed(shown.value - shown.expanded, shown.decimals),
             numbers_.Fixed(shown.value + shown.expanded, shown.decimals));
}

ReportSection AccuracyReportText::Contributions(const accuracy::PropagatedFigures& figures) const
{
    ReportSection section{tr("Woher die Unsicherheit der Fläche kommt"), {}};
    for (const accuracy::AreaContribution& contribution : figures.contributions) {
        // A contribution with no reading is the tape's own length error, which is shared by all
        // readings and so named once.
        const QString source = contribution.reading
                                   ? wording::ReadingName(*contribution.reading)
                                   : tr("Längenfehler des Bandmaßes (allen Maßen gemeinsam)");
        section.lines << source + QStringLiteral(": ") + numbers_.Percent(contribution.share);
    }
    return section;
}

QString AccuracyReportText::AdviceText(const accuracy::Advice& advice)
{
    // A RemeasureReading advice without a reading falls through to the same tape-class sentence
    // that BetterTapeClass gets.
    switch (advice.kind) {
    case accuracy::AdviceKind::RemeasureReading:
        if (advice.reading)
            return tr("Rat: Am meisten kommt es auf das Maß „%1“ an; es lohnt sich, dieses Maß "
                      "noch einmal sorgfältig zu messen.")
                .arg(wording::ReadingName(*advice.reading));
        break;
    case accuracy::AdviceKind::LongerPartialLengths:
        return tr("Rat: Das Dreieck an der Ecke unten links ist klein für dieses Grundstück; "
                  "längere Teilstücke messen, dann werden der Winkel und mit ihm die Fläche "
                  "genauer.");
    case accuracy::AdviceKind::BetterTapeClass:
        break;
    }
    return tr("Rat: Am meisten zählt der Längenfehler des Bandmaßes selbst; ein Bandmaß einer "
              "besseren Klasse hilft mehr als jedes wiederholte Maß.");
}

ReportSection AccuracyReportText::Adjusted(const accuracy::AccuracyReport& report) const
{
    // The caller guarantees that report.adjusted and report.figures are both set. Misreadings come
    // first, then the adjusted area beside the seven-reading area, the global test if there is
    // one, the angle and both diagonals.
    const accuracy::PlotAdjustment& adjusted = *report.adjusted;
    const MisreadingText misreadings(numbers_);
    ReportSection section{tr("Alle Maße zusammen ausgeglichen"), {}};
    if (report.misreadings)
        section.lines << misreadings.Lines(*report.misreadings);
    section.lines << EstimateLine(tr("Fläche aus allen Maßen"), adjusted.area, QStringLiteral("m²"))
                  << EstimateLine(tr("Fläche aus den sieben Maßen allein"), report.figures->area,
                                  QStringLiteral("m²"));
    if (adjusted.global)
        section.lines << misreadings.GlobalTest(*adjusted.global);
    section.lines << EstimateLine(tr("Winkel unten links"), adjusted.angleDegrees,
                                  QStringLiteral("°"));
    // Both diagonals are listed in a fixed order, with their adjusted lengths, whether or not they
    // were measured.
    for (accuracy::CheckDiagonal diagonal : {accuracy::CheckDiagonal::TopLeftToBottomRight,
                                             accuracy::CheckDiagonal::BottomLeftToTopRight})
        section.lines << EstimateLine(CheckText::DiagonalName(diagonal), adjusted.Length(diagonal),
                                      QStringLiteral("m"));
    return section;
}

// NotConverged names the round limit from adjustment::assuredAdjustmentRounds. Every other failure
// value gets the sentence that the readings do not fix the plot.
ReportSection AccuracyReportText::NoAdjustment(adjustment::AdjustmentFailure failure)
{
    return {tr("Ausgleichung nicht möglich"),
            {failure == adjustment::AdjustmentFailure::NotConverged
                 ? tr("Die Ausgleichung aller Maße kommt nach %1 Runden zu keinem Ergebnis; "
                      "ausgeglichene Werte gibt es daher nicht. Die Maße passen vermutlich "
                      "grob nicht zusammen.")
                       .arg(adjustment::assuredAdjustmentRounds)
                 : tr("Die Maße legen das Grundstück nicht fest; ausgeglichene Werte gibt es "
                      "daher nicht.")}};
}

ReportSection AccuracyReportText::Observations(const accuracy::PlotAdjustment& adjusted) const
{
    ReportSection section{tr("Die einzelnen Maße"), {}};
    // One line per observation in the adjustment's order, then a legend for r and w.
    for (const accuracy::TestedObservation& observation : adjusted.observations)
        section.lines << ObservationLine(observation);
    section.lines << tr("r ist der Anteil eines Fehlers, der im Maß selbst sichtbar bleibt; w ist "
                        "die Prüfgröße, ab ± 3,29 gilt ein Maß als verdächtig.");
    return section;
}

QString AccuracyReportText::ObservationLine(const accuracy::TestedObservation& observation) const
{
    // The adjusted value is fixed to three places, millimetres in metres, while the observed value
    // keeps the Length style.
    const QString start = tr("%1: gemessen %2 m, ausgeglichen %3 m")
                              .arg(ObservationName(observation.taped),
                                   numbers_.Length(observation.observed),
                                   numbers_.Fixed(observation.adjusted, 3));
    // An observation without a check has no r or w to show; it is reported as not checked.
    if (!observation.check)
        return tr("%1; nicht kontrolliert.").arg(start);
    const accuracy::ObservationCheck& check = *observation.check;
    // The area effect is written as an absolute value, so its sign is dropped. r and w are each
    // given to two places.
    return tr("%1; r = %2, w = %3; ein Fehler ab %4 fällt auf (er verschöbe die Fläche um %5 m²).")
        .arg(start, numbers_.Fixed(observation.redundancyNumber, 2), numbers_.Fixed(check.w, 2),
             MisreadingText(numbers_).Size(check.minimalDetectableBias),
             numbers_.Uncertainty(std::fabs(check.areaEffectOfBias)));
}

ReportSection AccuracyReportText::Help(const std::optional<accuracy::Advice>& advice,
                                       const std::optional<accuracy::MeasurementPlan>& plan) const
{
    ReportSection section{tr("Was am meisten hilft"), {}};
    const MisreadingText misreadings(numbers_);
    // An empty largestUnnoticed today means no misreading in the seven readings would show at all.
    if (plan && !plan->today.largestUnnoticed)
        section.lines << tr("Mit den sieben Maßen allein fällt kein Ablesefehler auf: ein falsch "
                            "abgelesenes Maß ergibt ohne jede Warnung eine falsche Fläche.");
    if (plan && plan->withBothDiagonals && plan->withBothDiagonals->largestUnnoticed) {
        const QString both = misreadings.Size(*plan->withBothDiagonals->largestUnnoticed);
        QStringList unchecked;
        for (accuracy::TapedLength length : plan->today.unchecked)
            unchecked << TapedLengthInSentence(length);
        // Three cases follow. If nothing is detectable today, say so. If some lengths stay
        // unchecked, list them. Otherwise compare today's detectable size with the size reached
        // with both diagonals.
        if (!plan->today.largestUnnoticed)
            section.lines << tr("Mit beiden Diagonalen fällt jeder Ablesefehler ab etwa %1 auf; "
                                "heute fällt keiner auf.")
                                 .arg(both);
        else if (!unchecked.isEmpty())
            section.lines << tr("Mit beiden Diagonalen fällt jeder Ablesefehler ab etwa %1 auf; "
                                "heute fällt ein Fehler in %2 nicht auf, wie groß er auch ist.")
                                 .arg(both, wording::ListInWords(unchecked));
        else
            section.lines << tr("Mit beiden Diagonalen fällt jeder Ablesefehler ab etwa %1 auf; "
                                "heute erst ab etwa %2.")
                                 .arg(both, misreadings.Size(*plan->today.largestUnnoticed));
    }
    if (advice)
        section.lines << AdviceText(*advice);
    // Without a plan the section holds at most the warning-free advice line, since both
    // plan-dependent blocks above also need a plan.
    if (!plan)
        return section;
    const QString uncertaintyToday = numbers_.Uncertainty(plan->areaUncertainty);
    const QString detectionToday = Detection(plan->today);
    bool first = true;
    // Efforts are listed in the plan's order. The first one shown is introduced as the best, and
    // the later ones as next. A skipped effort does not use up the first slot.
    for (const accuracy::PlannedEffort& effort : plan->efforts) {
        const QString uncertainty = numbers_.Uncertainty(effort.areaUncertainty);
        const QString detection = Detection(effort.afterwards);
        // A gain too small to show is not worth the walk.
        if (uncertainty == uncertaintyToday && detection == detectionToday)
            continue;
        const QString figures =
            tr("Fläche ± %1 m² statt ± %2 m²; %3").arg(uncertainty, uncertaintyToday, detection);
        section.lines << (first ? tr("Am meisten bringt: %1 (%2).") : tr("Danach: %1 (%2)."))
                                     .arg(EffortText(effort), figures);
        first = false;
    }
    return section;
}

// What the tests would find after an effort.
QString AccuracyReportText::Detection(const accuracy::Detectability& detectability) const
{
    // This uses the same wording as the sentences in Help. Unchecked lengths are named, and the
    // size applies to the remaining readings. The count of readings that cannot be told apart is
    // appended whenever there are any.
    if (!detectability.largestUnnoticed)
        return tr("kein Ablesefehler fällt auf");
    const QString size = MisreadingText(numbers_).Size(*detectability.largestUnnoticed);
    QStringList unchecked;
    for (accuracy::TapedLength length : detectability.unchecked)
        unchecked << TapedLengthInSentence(length);
    QString found = unchecked.isEmpty()
                        ? tr("jeder Ablesefehler ab etwa %1 fällt auf").arg(size)
                        : tr("ein Fehler in %1 fällt nicht auf, in den übrigen Maßen ab etwa %2")
                              .arg(wording::ListInWords(unchecked), size);
    if (!detectability.inseparable.empty())
        found += tr("; %1 Maße lassen sich nicht voneinander unterscheiden")
                     .arg(detectability.inseparable.size());
    return found;
}

QString AccuracyReportText::EffortText(const accuracy::PlannedEffort& effort)
{
    // MeasureDiagonal and RepeatLength dereference effort.length, so those kinds need it set.
    // DoublePartialLengths falls through to the final sentence.
    switch (effort.kind) {
    case accuracy::EffortKind::MeasureDiagonal:
        return tr("%1 messen").arg(TapedLengthName(*effort.length));
    case accuracy::EffortKind::RepeatLength:
        return tr("%1 noch einmal messen").arg(TapedLengthName(*effort.length));
    case accuracy::EffortKind::DoublePartialLengths:
        break;
    }
    return tr("Dreieck an der Ecke mit doppelt so langen Teilstücken messen");
}

ReportSection AccuracyReportText::Checks(const accuracy::AccuracyRequest& request,
                                         const std::vector<accuracy::CheckOutcome>& checks) const
{
    ReportSection section{tr("Kontrollmaße"), {}};
    // Each check is worded with the measured value that MeasuredCheck takes from the request for
    // its diagonal. That value is needed for checks where nothing could be predicted.
    for (const accuracy::CheckOutcome& check : checks)
        section.lines << CheckText(numbers_).Lines(check, MeasuredCheck(request, check.diagonal));
    return section;
}

ReportSection AccuracyReportText::OfficialArea(const accuracy::OfficialAreaComparison& official,
                                               const accuracy::Estimate& area) const
{
    // The official area is written with General, as given. The difference is signed and uses the
    // computed area's display places. The range shown is the expanded uncertainty, while
    // withinRange is taken as decided by the comparison. The second line warns against reading any
    // difference as a measuring error.
    const accuracy::RoundedEstimate shown = accuracy::RoundForDisplay(area);
    const QString comparison =
        official.withinRange
            ? tr("Laut Grundbuch %1 m², berechnet %2 m²: Unterschied %3 m², innerhalb von "
                 "± %4 m² (95 %).")
            : tr("Laut Grundbuch %1 m², berechnet %2 m²: Unterschied %3 m², außerhalb von "
                 "± %4 m² (95 %).");
    return {tr("Fläche laut Grundbuch"),
            {comparison.arg(numbers_.General(official.official),
                            numbers_.Fixed(shown.value, shown.decimals),
                            numbers_.Signed(official.difference, shown.decimals),
                            numbers_.Fixed(shown.expanded, shown.decimals)),
             tr("Amtliche Flächen sind gerundet und können aus einer anderen, oft älteren "
                "Vermessung stammen; ein Unterschied allein beweist noch keinen Messfehler.")}};
}

} // namespace report
