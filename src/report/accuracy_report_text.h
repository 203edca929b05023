#pragma once

#include "geometry/accuracy_report.h"
#include "report/number_format.h"
#include "report/report_section.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace report {

// The accuracy report in German sentences, the numbers in the user's
// regional format. The accuracy window and the command line both show what
// this makes, so the two never say different things.
class AccuracyReportText {
    Q_DECLARE_TR_FUNCTIONS(report::AccuracyReportText)

public:
    explicit AccuracyReportText(char decimalSeparator) : numbers_(decimalSeparator) {}

    QList<ReportSection> Sections(const geometry::AccuracyRequest& request,
                                  const geometry::AccuracyReport& report) const;

    // The sections as the command line prints them: each heading, its lines
    // indented below it, a blank line between sections.
    static QString PlainText(const QList<ReportSection>& sections);

    // What the report assumes about a tape and its readings, for the help.
    static QString ModelExplanation();

    // "Klasse I" … "Klasse III", "unbekannt".
    static QString TapeClassName(geometry::TapeClass tapeClass);

private:
    ReportSection Assumptions(const geometry::TapeModel& tape) const;
    ReportSection Figures(const geometry::PropagatedFigures& figures) const;
    ReportSection Contributions(const geometry::PropagatedFigures& figures) const;
    // The advice and the planner's ranking.
    ReportSection Help(const std::optional<geometry::Advice>& advice,
                       const std::vector<geometry::PlannedEffort>& plan,
                       const geometry::Estimate& area) const;
    ReportSection Checks(const geometry::AccuracyRequest& request,
                         const std::vector<geometry::CheckOutcome>& checks) const;
    ReportSection OfficialArea(const geometry::OfficialAreaComparison& official,
                               const geometry::Estimate& area) const;
    QString EstimateLine(const QString& label, const geometry::Estimate& estimate,
                         const QString& unit) const;
    static QString AdviceText(const geometry::Advice& advice);
    static QString EffortText(const geometry::PlannedEffort& effort);

    NumberFormat numbers_;
};

} // namespace report
