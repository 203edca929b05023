#pragma once

#include "accuracy/accuracy_report.h"
#include "report/number_format.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace report {

// A check diagonal in words: what was measured beside what the seven
// readings predict, and the verdict.
class CheckText {
    Q_DECLARE_TR_FUNCTIONS(report::CheckText)

public:
    explicit CheckText(const NumberFormat& numbers) : numbers_(numbers) {}

    // The diagonal's name, as the window labels its input.
    static QString DiagonalName(accuracy::CheckDiagonal diagonal);

    // The lines for one check; the measured value is the one given, for the
    // case where nothing could be predicted.
    QStringList Lines(const accuracy::CheckOutcome& check, double measured) const;
    // Whether a check fits, in the words of its lines.
    static QString Verdict(accuracy::CheckVerdict verdict);

private:
    QString Comparison(const accuracy::CheckComparison& comparison) const;

    NumberFormat numbers_;
};

} // namespace report
