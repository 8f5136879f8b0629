#pragma once
// A control of the window by its designed object name; a missing one ends the test run.

#include <QObject>
#include <QString>

namespace vormel::test {

template <class T> T* WindowControl(const QObject& form, const QString& name) {
    T* control = form.findChild<T*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

} // namespace vormel::test
