#pragma once

#include <QPoint>

class QWidget;

namespace qtplatform {

// Moves a shown top-level window's client area to a place given in screen
// pixels. Qt places windows in its own pixels, which on a screen of device
// pixel ratio 3 are three screen pixels apart; on X11 the window manager is
// then asked for the exact screen pixel. A window not yet shown cannot be
// placed so: Qt tells the window manager its own place when it shows it.
// Qt's geometry of the window must already be the nearest place in its
// pixels, so that Qt, learning of the move, keeps it.
void PlaceInScreenPixels(QWidget &window, QPoint client);

} // namespace qtplatform
