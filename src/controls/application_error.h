#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <optional>
#include <utility>

class QWidget;

namespace controls {

// The application-wide error handler: a modal box titled with the
// application's title, an error icon, OK, and the error's message ending in
// a full stop. The program then simply goes on.
void ShowApplicationError(QWidget* parent, const QString& message);

// The program's own messages about files ("Konnte Datei nicht anlegen!"): an
// error box without a title of its own, so the usual German title for
// errors shows.
void ShowFileError(QWidget* parent, const QString& message);

// Runs code and returns the message of the error it raised, if any. For code
// that Qt calls in the middle of painting, where no box may open yet.
template <typename Handler> std::optional<QString> ErrorMessageOf(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    } catch (...) {
        return QCoreApplication::translate("ApplicationError", "Unbekannter Fehler");
    }
    return std::nullopt;
}

// Runs an event handler so that no exception ever leaves it into Qt: any
// error goes to the application-wide handler instead.
template <typename Handler> void RunGuarded(QWidget* parent, Handler&& handler)
{
    if (const std::optional<QString> message = ErrorMessageOf(std::forward<Handler>(handler)))
        ShowApplicationError(parent, *message);
}

} // namespace controls
