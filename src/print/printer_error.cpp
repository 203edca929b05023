/*
 * Builds each printer error from a German text passed through Qt's translation under the
 * PrinterError context. A loaded translation can therefore replace the text at run time.
 */
#include "print/printer_error.h"

#include <QCoreApplication>

namespace print {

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

PrinterError PrinterError::ModuleMissing(const char* reason)
{
    // The system's reason is decoded from the local 8-bit encoding and put in place of %1.
    return PrinterError(
        QCoreApplication::translate("PrinterError", "Das Druckmodul lässt sich nicht laden (%1)")
            .arg(QString::fromLocal8Bit(reason))
            .toStdString());
}

} // namespace print
