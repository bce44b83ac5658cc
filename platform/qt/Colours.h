#pragma once

#include "platform/Layout.h"

#include <QColor>

namespace qtplatform {

// 0x00BBGGRR, red in the lowest byte.
inline QColor ToQColor(platform::Colour colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace qtplatform
