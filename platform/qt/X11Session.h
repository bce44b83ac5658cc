// What the Qt layer asks of the X server itself, where Qt has no public
// call for it: Qt's own connection, the root window, and the atoms of the
// frame-extent requests, learnt once per run (the atoms in one round trip).
#pragma once

#include <xcb/xcb.h>

namespace qtplatform {

struct X11Session {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t requestFrameExtents = XCB_ATOM_NONE; // _NET_REQUEST_FRAME_EXTENTS
    xcb_atom_t frameExtents = XCB_ATOM_NONE;        // _NET_FRAME_EXTENTS
    xcb_atom_t supported = XCB_ATOM_NONE;           // _NET_SUPPORTED
};

// The program's session with the X server, or nothing where Qt runs on
// another platform. Opened on first use, once the application exists.
const X11Session *X11();

} // namespace qtplatform
