// Twips (1/1440 inch) against Qt's pixels and the screen's. At 96 dots per
// inch a pixel is 15 twips, at 120 it is 12; the program keeps Qt's device
// pixel ratio at 1 on such screens (app/QtSetup.cpp), so a Qt pixel is a
// screen pixel there. At 192 dots per inch the ratio is 2: a Qt pixel is
// still 15 twips and two screen pixels wide, and what the window manager
// tells in screen pixels (a window's frame) is 7.5 twips a pixel.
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

    double PerScreenPixel() const { return perPixel / devicePixelRatio; }
    int ToScreenPixels(int pixels) const { return qRound(pixels * devicePixelRatio); }
    float FromScreenPixels(int screenPixels) const
    {
        return static_cast<float>(screenPixels * PerScreenPixel());
    }
};

} // namespace qtplatform
