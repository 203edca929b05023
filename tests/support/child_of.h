#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The child of that object name, for widget tests that reach into a window
// the way a user sees it. A missing child ends the test run at once: every
// later step would only report follow-on failures.
template <typename T>
T* ChildOf(const QObject& parent, const char* name)
{
    auto* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no child %s", name);
    return child;
}
