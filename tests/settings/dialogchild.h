#pragma once
// A named widget of a dialog's form; stops the test at once when the form has none.
#include <QObject>
#include <QString>

template <class T>
T* child(QObject& dialog, const char* name)
{
    T* w = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}
