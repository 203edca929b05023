#pragma once

#include "app/mainunit.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include <memory>

// The main window as a user first meets it, under pinned regional settings:
// created, shown and holding the keyboard.
inline std::unique_ptr<app::TMainForm>
ShowMainForm(const QLocale& locale = QLocale(QLocale::German, QLocale::Germany))
{
    QLocale::setDefault(locale);
    QCoreApplication::setApplicationName(QStringLiteral("Parzello"));
    auto form = std::make_unique<app::TMainForm>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the main window never became active");
    return form;
}
