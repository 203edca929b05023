/*
 * Modal error boxes: the application-wide one, titled with the application's name, ends the
 * message with a full stop; the file error box shows it unchanged.
 */
#include "app/application_error.h"

#include <QCoreApplication>
#include <QMessageBox>

QString MessageWithFullStop(const QString& message)
{
    // "!" is code 33, below '.' at 46, so "Fehler!" stays as it is.
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

void ShowApplicationError(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    MessageWithFullStop(message), QMessageBox::Ok, parent);
    box.exec();
}

void ShowFileError(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QObject::tr("Fehler"), message, QMessageBox::Ok, parent);
    box.exec();
}
