#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace qtplatform {

// The frame that the window manager will put around a window that has not
// been shown yet: Qt learns it only at map time, but centring needs the outer
// size before the first show. Asks with _NET_REQUEST_FRAME_EXTENTS and waits
// (bounded) for _NET_FRAME_EXTENTS. Nothing on platforms other than X11, or
// when no window manager answers.
std::optional<QMargins> RequestFrameExtents(QWidget &window);

} // namespace qtplatform
