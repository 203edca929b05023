/*
 * Reads a typed day.month.year date, stores it as year-month-day, and shows a stored one as
 * day.month.year again. Text that does not parse gives no date, an empty stored string or an empty
 * shown string.
 */
#include "plan_export/measurement_date.h"

namespace plan_export {
namespace {

const QString storedForm = QStringLiteral("yyyy-MM-dd");
const QString shownForm = QStringLiteral("dd.MM.yyyy");

} // namespace

std::optional<QDate> TypedMeasurementDate(const QString& typed)
{
    const QString text = typed.trimmed();
    // Day and month may be typed with one or two digits.
    QDate date = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    if (!date.isValid())
        // Two-digit years are of this century: nobody types a plot's
        // measurement of 1926 as "26".
        date = QDate::fromString(text, QStringLiteral("d.M.yy")).addYears(100);
    // An invalid date stays invalid after addYears, so this one check covers both attempts.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::string StoredMeasurementDate(const QString& typed)
{
    const std::optional<QDate> date = TypedMeasurementDate(typed);
    return date ? date->toString(storedForm).toStdString() : std::string();
}

QString ShownMeasurementDate(const std::string& stored)
{
    const QDate date = QDate::fromString(QString::fromStdString(stored), storedForm);
    return date.isValid() ? date.toString(shownForm) : QString();
}

} // namespace plan_export
