#pragma once
// Finds a control of a window by its objectName; a benchmark that cannot find
// the control it drives has nothing to measure.

#include <QLatin1String>
#include <QWidget>
#include <QtGlobal>

template <typename T>
T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
