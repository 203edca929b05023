#pragma once

#include "accuracy/misreading_finder.h"
#include "adjustment/global_test.h"
#include "report/number_format.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace report {

// What the test of all taped lengths together found, in words: which
// length was probably misread, or that nobody can be named, and whether
// the lengths fit their uncertainty at all.
class MisreadingText {
    Q_DECLARE_TR_FUNCTIONS(report::MisreadingText)

public:
    explicit MisreadingText(const NumberFormat& numbers) : numbers_(numbers) {}

    // Empty where the lengths fit.
    QStringList Lines(const accuracy::MisreadingSearch& search) const;
    QString GlobalTest(const adjustment::GlobalTest& test) const;
    // A size of misreading, "15 cm" below a metre, "1,2 m" from it on.
    QString Size(double metres) const;

private:
    QStringList RoundLines(const accuracy::FinderRound& round) const;
    QString Direction(double estimatedError) const;
    QString SlipLine(const accuracy::SuspectReading& member) const;

    NumberFormat numbers_;
};

} // namespace report
