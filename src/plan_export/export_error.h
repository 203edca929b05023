#pragma once

#include <QString>

#include <stdexcept>

namespace plan_export {

// An export that cannot be done, with the German sentence that says why.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& message);

    QString Message() const { return QString::fromStdString(what()); }
};

} // namespace plan_export
