// The frame that the window manager puts around a window, in screen
// (device) pixels. Qt learns a window's frame only once it is mapped, but
// centring needs the outer size before the first show; on X11 the window
// manager tells it beforehand through _NET_REQUEST_FRAME_EXTENTS.
//
// Asking takes a round trip through the window manager, so it is split in
// two: FrameQuery sends the request as soon as the native window exists, the
// caller builds the window's controls meanwhile, and Answer() then finds the
// reply already waiting in most cases.
#pragma once

#include <QMargins>

#include <cstdint>
#include <optional>

class QWidget;

namespace qtplatform {

class FrameQuery {
public:
    // Gives the window its native window and sends the request. Asks
    // nothing on platforms other than X11.
    explicit FrameQuery(QWidget &window);

    // The frame announced for the window; waits (bounded) for it. Nothing
    // where no window manager answers such requests.
    std::optional<QMargins> Answer();

private:
    std::uint32_t window_ = 0; // the X11 window asked about; 0 when none
};

// The frame around a window that the window manager manages now, as it last
// announced it; nothing off X11.
std::optional<QMargins> CurrentFrameExtents(const QWidget &window);

} // namespace qtplatform
