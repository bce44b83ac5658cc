// Twips (1/1440 inch) against Qt's pixels. At 96 dots per inch a pixel is
// 15 twips, at 120 it is 12; the program keeps Qt's device pixel ratio at 1
// on such screens (app/QtSetup.cpp), so a Qt pixel is a screen pixel and a
// picture shown at its own size covers its own number of screen pixels.
#pragma once

#include <QtGlobal>

class QScreen;

namespace qtplatform {

struct Twips {
    double perPixel = 15.0;        // twips per Qt (logical) pixel
    qreal devicePixelRatio = 1.0;  // screen pixels per Qt pixel

    static Twips ForScreen(const QScreen &screen);

    int ToPixels(double twips) const { return qRound(twips / perPixel); }
    float FromPixels(int pixels) const { return static_cast<float>(pixels * perPixel); }
};

} // namespace qtplatform
