#pragma once

#include "accuracy/accuracy_report.h"

#include <QJsonObject>

namespace report {

// The accuracy report as one JSON object for other programs: English keys,
// numbers as JSON numbers, unrounded, in metres, square metres and degrees.
// A key is left out where the report has nothing for it (no problem, no
// checks given). The keys are listed in the README. The one text in it, the
// problem's "message", is the German sentence the report shows.
QJsonObject AccuracyReportJson(const accuracy::AccuracyRequest& request,
                               const accuracy::AccuracyReport& report, char decimalSeparator);

} // namespace report
