#pragma once

#include "accuracy/accuracy_report.h"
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

    QList<ReportSection> Sections(const accuracy::AccuracyRequest& request,
                                  const accuracy::AccuracyReport& report) const;

    // The sections as the command line prints them: each heading, its lines
    // indented below it, a blank line between sections.
    static QString PlainText(const QList<ReportSection>& sections);

    // What the report assumes about a tape and its readings, for the help.
    static QString ModelExplanation();

    // The official area beside the computed one, and what a difference
    // between them means; also for plots of more corners.
    ReportSection OfficialArea(const accuracy::OfficialAreaComparison& official,
                               const accuracy::Estimate& area) const;

private:
    ReportSection Assumptions(const accuracy::TapeModel& tape) const;
    ReportSection Figures(const QString& heading, const accuracy::PropagatedFigures& figures) const;
    ReportSection Contributions(const accuracy::PropagatedFigures& figures) const;
    // What the test of all lengths together found, the adjusted area beside
    // the seven readings' and the global test: what is wrong first.
    ReportSection Adjusted(const accuracy::AccuracyReport& report) const;
    // Each taped length with what the adjustment and its test say.
    ReportSection Observations(const accuracy::PlotAdjustment& adjusted) const;
    static ReportSection NoAdjustment(adjustment::AdjustmentFailure failure);
    // The advice and the planner's ranking.
    ReportSection Help(const std::optional<accuracy::Advice>& advice,
                       const std::optional<accuracy::MeasurementPlan>& plan) const;
    QString Detection(const accuracy::Detectability& detectability) const;
    ReportSection Checks(const accuracy::AccuracyRequest& request,
                         const std::vector<accuracy::CheckOutcome>& checks) const;
    QString EstimateLine(const QString& label, const accuracy::Estimate& estimate,
                         const QString& unit) const;
    static QString AdviceText(const accuracy::Advice& advice);
    static QString EffortText(const accuracy::PlannedEffort& effort);
    QString ObservationLine(const accuracy::TestedObservation& observation) const;

    NumberFormat numbers_;
};

} // namespace report
