#pragma once

#include <QString>

#include <exception>
#include <utility>

class QWidget;

// The application-wide error handler: a modal box titled with the
// application's title, an error icon, OK, and the error's message ending in
// a full stop. The program then simply goes on.
void ShowApplicationError(QWidget* parent, const QString& message);

// The message as the box shows it: a full stop is appended unless the last
// character already is one or has a lower code (a space, "!" or ",").
QString MessageWithFullStop(const QString& message);

// Runs an event handler so that no exception ever leaves it into Qt: any
// error goes to the application-wide handler instead.
template <typename Handler>
void RunGuarded(QWidget* parent, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowApplicationError(parent, QString::fromStdString(error.what()));
    } catch (...) {
        ShowApplicationError(parent, QStringLiteral("Unbekannter Fehler"));
    }
}
