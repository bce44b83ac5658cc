// The program's icon: three of its coloured test tubes standing in a rack
// on a light tile, so that it reads on dark and light panels alike.
#pragma once

#include <QImage>

#include <array>

namespace pictures {

// The sizes a desktop looks for in the hicolor theme, and that title bars
// and task bars pick from.
constexpr std::array<int, 4> IconSizes{48, 64, 128, 256};

// The icon at size x size pixels, transparent round the tile. Each size is
// drawn on its own pixel grid, so that the lines stay whole pixels at 48.
QImage paintIcon(int size);

} // namespace pictures
