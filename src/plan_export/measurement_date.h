#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <string>

namespace plan_export {

// The date of measurement as a user types it ("12.05.2026", "1.5.26"); an
// empty text is no date and no mistake either.
std::optional<QDate> TypedMeasurementDate(const QString& typed);

// As a calculation file keeps it (ISO, "2026-05-12"); empty for an empty or
// unreadable text, which the export dialog never lets through.
std::string StoredMeasurementDate(const QString& typed);

// A kept date as the user types it; an empty text for none.
QString ShownMeasurementDate(const std::string& stored);

} // namespace plan_export
