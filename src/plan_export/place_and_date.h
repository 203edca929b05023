#pragma once

#include "files/supplement.h"

#include <QString>

#include <optional>

namespace plan_export {

// Where and when the plot was measured, as the user typed them: they belong
// to the measurement set and travel with it, unlike who measured, which the
// export remembers for the user. Empty when not known.
struct PlaceAndDate {
    QString place;
    QString measuredOn;

    friend bool operator==(const PlaceAndDate&, const PlaceAndDate&) = default;
};

// As a calculation file keeps them, the date in the form the user types.
PlaceAndDate PlaceAndDateOf(const std::optional<files::Supplement>& kept);

} // namespace plan_export
