#pragma once

#include <QApplication>
#include <QWidget>

// The program's top-level widgets still on screen: none should be left over
// once a test is done with its windows and boxes.
inline QList<QWidget *> VisibleTopLevels()
{
    QList<QWidget *> visible;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            visible << widget;
    return visible;
}
