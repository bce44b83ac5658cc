#include "app/DisplayCheck.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

namespace app {

std::string WhyNoDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return "Тубалону нужен графический рабочий стол: дисплей не задан (переменная DISPLAY "
               "пуста).";
    // Opening a connection of our own costs a fraction of a millisecond on a
    // local display; Qt opens its own right after.
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool opened = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (opened)
        return {};
    return "Тубалону нужен графический рабочий стол: дисплей «" + display.toStdString()
           + "» открыть не удалось.";
}

} // namespace app
