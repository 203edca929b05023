#pragma once

#include "accuracy/set_problem.h"
#include "geometry/reading.h"
#include "report/number_format.h"

#include <QCoreApplication>
#include <QString>

namespace report {

// Why a measurement set gives no figures, in plain words that name the
// lengths concerned and their values; and the warning for a reading below
// 0, which the calculation takes but no tape can give.
class ProblemText {
    Q_DECLARE_TR_FUNCTIONS(report::ProblemText)

public:
    explicit ProblemText(const NumberFormat& numbers) : numbers_(numbers) {}

    QString Of(const accuracy::SetProblem& problem) const;
    QString NegativeReading(const geometry::ReadingLength& negative) const;

private:
    QString CornerTriangle(const accuracy::SetProblem& problem) const;
    QString UpperSides(const accuracy::SetProblem& problem) const;
    QString LowerTriangle(const accuracy::SetProblem& problem) const;
    QString ZeroDiagonal(const accuracy::SetProblem& problem) const;
    QString TooLarge(const accuracy::SetProblem& problem) const;
    static QString PartialLengthZero(const accuracy::SetProblem& problem);

    NumberFormat numbers_;
};

} // namespace report
