/*
 * Shows modal critical boxes with only an OK button. General errors get the application's name as
 * title and pass through MessageWithFullStop; file messages get the translated "Fehler" as title
 * and are shown as given.
 */
#include "controls/application_error.h"

#include "wording/message_with_full_stop.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace controls {

void ShowApplicationError(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    wording::MessageWithFullStop(message), QMessageBox::Ok, parent);
    box.exec();
}

void ShowFileError(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QObject::tr("Fehler"), message, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace controls
