/*
 * Derives a screen's scale: 144 dots per inch gives 10 twips per pixel.
 */
#include "platform/qt/Twips.h"

#include <QScreen>

namespace qtplatform {

Twips Twips::ForScreen(const QScreen &screen)
{
    return {1440.0 / screen.logicalDotsPerInch(), screen.devicePixelRatio()};
}

} // namespace qtplatform
