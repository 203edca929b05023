#pragma once

#include "accuracy/accuracy_report.h"
#include "plan_export/place_and_date.h"

#include <QDate>
#include <QString>

#include <optional>

namespace plan_export {

// What the sheet says beyond the plot: the title block's fields, the day it
// is made, and the accuracy inputs where the user has set them (the
// readings of the request are the plot's own, whatever it holds).
struct SheetDetails {
    PlaceAndDate placeAndDate;
    QString measuredBy;
    QDate madeOn = QDate::currentDate();
    std::optional<accuracy::AccuracyRequest> accuracy;
};

} // namespace plan_export
