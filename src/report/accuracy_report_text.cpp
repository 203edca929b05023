#include "report/accuracy_report_text.h"

#include "report/check_text.h"
#include "report/measured_check.h"
#include "report/problem_text.h"
#include "wording/reading_name.h"
#include "wording/tape_class_text.h"

#include <algorithm>

namespace report {

QList<ReportSection> AccuracyReportText::Sections(const accuracy::AccuracyRequest& request,
                                                  const accuracy::AccuracyReport& report) const
{
    QList<ReportSection> sections;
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
        const bool checkFails = std::ranges::any_of(report.checks, [](const auto& check) {
            return check.comparison &&
                   check.comparison->verdict == accuracy::CheckVerdict::DoesNotFit;
        });
        if (checkFails)
            sections << Checks(request, report.checks);
        sections << Figures(*report.figures);
        if (!report.checks.empty() && !checkFails)
            sections << Checks(request, report.checks);
        if (report.officialArea)
            sections << OfficialArea(*report.officialArea, report.figures->area);
        sections << Help(report.advice, report.plan, report.figures->area)
                 << Contributions(*report.figures);
    }
    sections << Assumptions(request.tape);
    return sections;
}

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
              "Unsicherheit von Vorhersage und Kontrolle von der Vorhersage abweicht.")
        .arg(wording::TapeClassLimits(accuracy::TapeClass::I, germanSeparator),
             wording::TapeClassLimits(accuracy::TapeClass::II, germanSeparator),
             wording::TapeClassLimits(accuracy::TapeClass::III, germanSeparator));
}

ReportSection AccuracyReportText::Assumptions(const accuracy::TapeModel& tape) const
{
    return {tr("Annahmen"),
            {tr("Bandmaß: %1; Ablesen und Anlegen: ± %2 m je Maß (eine Standardabweichung).")
                 .arg(wording::TapeClassName(tape.tapeClass), numbers_.General(tape.handling))}};
}

ReportSection AccuracyReportText::Figures(const accuracy::PropagatedFigures& figures) const
{
    ReportSection section{
        tr("Ergebnisse mit Messunsicherheit"),
        {EstimateLine(tr("Fläche"), figures.area, QStringLiteral("m²")),
         EstimateLine(tr("Winkel unten links"), figures.angleDegrees, QStringLiteral("°")),
         EstimateLine(CheckText::DiagonalName(accuracy::CheckDiagonal::TopLeftToBottomRight),
                      figures.diagonal, QStringLiteral("m")),
         tr("± ist die Standardunsicherheit; in Klammern steht der Bereich, in dem der wahre "
            "Wert mit etwa 95 % Wahrscheinlichkeit liegt.")}};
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
        const QString source = contribution.reading
                                   ? wording::ReadingName(*contribution.reading)
                                   : tr("Längenfehler des Bandmaßes (allen Maßen gemeinsam)");
        section.lines << source + QStringLiteral(": ") + numbers_.Percent(contribution.share);
    }
    return section;
}

QString AccuracyReportText::AdviceText(const accuracy::Advice& advice)
{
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

ReportSection AccuracyReportText::Help(const std::optional<accuracy::Advice>& advice,
                                       const std::vector<accuracy::PlannedEffort>& plan,
                                       const accuracy::Estimate& area) const
{
    ReportSection section{tr("Was am meisten hilft"), {}};
    if (advice)
        section.lines << AdviceText(*advice);
    // An effort that leaves the uncertainty as it shows today is not worth
    // the walk.
    const QString today = numbers_.Uncertainty(area.uncertainty);
    bool first = true;
    for (const accuracy::PlannedEffort& effort : plan) {
        const QString after = numbers_.Uncertainty(effort.areaUncertainty);
        if (after == today)
            continue;
        section.lines << (first ? tr("Am meisten bringt: %1 (± %2 m² statt ± %3 m²).")
                                      .arg(EffortText(effort), after, today)
                                : tr("Danach: %1 (± %2 m²).").arg(EffortText(effort), after));
        first = false;
    }
    return section;
}

QString AccuracyReportText::EffortText(const accuracy::PlannedEffort& effort)
{
    if (effort.kind == accuracy::EffortKind::RepeatReading && effort.reading)
        return tr("%1 zweimal messen").arg(wording::ReadingName(*effort.reading));
    return tr("Dreieck an der Ecke mit doppelt so langen Teilstücken messen");
}

ReportSection AccuracyReportText::Checks(const accuracy::AccuracyRequest& request,
                                         const std::vector<accuracy::CheckOutcome>& checks) const
{
    ReportSection section{tr("Kontrollmaße"), {}};
    for (const accuracy::CheckOutcome& check : checks)
        section.lines << CheckText(numbers_).Lines(check, MeasuredCheck(request, check.diagonal));
    return section;
}

ReportSection AccuracyReportText::OfficialArea(const accuracy::OfficialAreaComparison& official,
                                               const accuracy::Estimate& area) const
{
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
