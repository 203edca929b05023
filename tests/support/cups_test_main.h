#pragma once

#include "support/private_cups_scheduler.h"

#include <QApplication>
#include <QTest>

// The main() of a Qt Test program that prints or asks for printers: CUPS
// reads where its scheduler is only once, so the private one is set up
// before the application and anything in it can ask for printers. The test
// object takes the scheduler.
template <typename Test> int RunWithPrivateCupsScheduler(int argc, char* argv[])
{
    PrivateCupsScheduler scheduler;
    scheduler.UseInThisProcess();
    QApplication application(argc, argv);
    if (const QString error = scheduler.Start(); !error.isEmpty()) {
        qCritical("%s", qPrintable(error));
        return 1;
    }
    Test test(scheduler);
    return QTest::qExec(&test, argc, argv);
}
