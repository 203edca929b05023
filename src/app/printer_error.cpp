/*
 * Builds the two printer errors from German messages that Qt translates at call time, each handed
 * on as a standard string.
 */
#include "app/printer_error.h"

#include <QCoreApplication>

PrinterError PrinterError::NoDefaultPrinter()
{
    return PrinterError(
        QCoreApplication::translate("PrinterError", "Zur Zeit ist kein Standard-Drucker gewählt")
            .toStdString());
}

PrinterError PrinterError::InvalidPrinter()
{
    return PrinterError(
        QCoreApplication::translate("PrinterError", "Ausgewählter Drucker ist ungültig")
            .toStdString());
}
