/*
 * Borrows Qt's X connection and looks up the root window and the frame-extent atoms on it. X11()
 * runs Open() on its first call and hands out the same result from then on. A session is all or
 * nothing: if the connection, the root or an atom is lacking, callers get null.
 */
#include "platform/qt/X11Session.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>

namespace qtplatform {

namespace {

xcb_window_t DefaultRoot(xcb_connection_t *connection)
{
    // The screen that DISPLAY names, as Qt chose it; read from the
    // connection set-up, which costs no round trip.
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        std::free(host);
    else
        screen = 0;
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Counts down to the wanted screen: for a DISPLAY of ":0.1", screen starts at 1, so the first
    // root is passed over and the second returned.
    for (; roots.rem > 0; xcb_screen_next(&roots), --screen)
        if (screen == 0)
            return roots.data->root;
    return XCB_WINDOW_NONE;
}

std::optional<X11Session> Open()
{
    // Other platforms may answer for the X11 interface too, with no
    // connection behind it.
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return std::nullopt;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    X11Session session;
    session.connection = x11 ? x11->connection() : nullptr;
    if (!session.connection)
        return std::nullopt;
    session.root = DefaultRoot(session.connection);

    const char *names[] = {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED"};
    xcb_atom_t *atoms[] = {&session.requestFrameExtents, &session.frameExtents,
                           &session.supported};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(session.connection, 0,
                                     static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(session.connection, cookies[i], nullptr);
        *atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        // The reply belongs to the caller, and free accepts the null of a failed request.
        std::free(reply);
    }
    // The requests create names the server does not know, so a missing atom here means a failed
    // request.
    for (xcb_atom_t *atom : atoms)
        if (*atom == XCB_ATOM_NONE)
            return std::nullopt;
    if (session.root == XCB_WINDOW_NONE)
        return std::nullopt;
    return session;
}

} // namespace

const X11Session *X11()
{
    // An empty result is kept too and Open() is not tried again.
    static const std::optional<X11Session> session = Open();
    return session ? &*session : nullptr;
}

} // namespace qtplatform
