/*
 * Sends the X server a move request for the client area, and does nothing without an X11 session
 * or before the native window exists.
 */
#include "platform/qt/ScreenPlacement.h"

#include "platform/qt/X11Session.h"

#include <QWidget>

#include <cstdint>

namespace qtplatform {

void PlaceInScreenPixels(QWidget &window, QPoint client)
{
    const X11Session *x11 = X11();
    if (!x11 || !window.testAttribute(Qt::WA_WState_Created))
        return;
    const std::uint32_t position[] = {static_cast<std::uint32_t>(client.x()),
                                      static_cast<std::uint32_t>(client.y())};
    xcb_configure_window(x11->connection, static_cast<xcb_window_t>(window.internalWinId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
    // xcb queues requests, so the move could otherwise wait in the buffer.
    xcb_flush(x11->connection);
}

} // namespace qtplatform
