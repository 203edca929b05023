/*
 * Turns a calculation file's kept supplement into the place and the date as typed; with no
 * supplement, both stay empty.
 */
#include "plan_export/place_and_date.h"

#include "plan_export/measurement_date.h"

namespace plan_export {

PlaceAndDate PlaceAndDateOf(const std::optional<files::Supplement>& kept)
{
    if (!kept)
        return {};
    return {QString::fromStdString(kept->place), ShownMeasurementDate(kept->measuredOn)};
}

} // namespace plan_export
