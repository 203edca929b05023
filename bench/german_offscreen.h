#pragma once

#include <QLocale>
#include <QtGlobal>

// The benchmarks measure the window as a German user sees it, and without a
// display unless the caller names a platform. Call it before the application
// object exists: the platform is chosen when it is made.
inline void UseGermanOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}
