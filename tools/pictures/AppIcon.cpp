#include "AppIcon.h"

#include "TestTube.h"

#include <QPainter>

namespace pictures {

namespace {

// The drawing is laid out on a 48-unit grid; every edge is rounded to a
// whole pixel of the size being drawn.
constexpr qreal Grid = 48.0;

struct Tube {
    int left;  // in grid units, as are the rows below
    int level; // the liquid's surface
    QColor liquid;
};

// Blue, red and green as in the program's tube pictures, at three levels so
// that they read as three tubes rather than one striped block.
constexpr int TubeWidth = 10;
constexpr int TubeTop = 7;
constexpr int TubeBottom = 41;
constexpr int Lip = 1; // how far the rim stands out each side
const std::array<Tube, 3> &tubes()
{
    static const std::array<Tube, 3> all{{
        {6, 16, QColor(0, 0, 255)},
        {19, 13, QColor(255, 0, 0)},
        {32, 18, QColor(0, 200, 0)},
    }};
    return all;
}

// The rack's bar, in front of the tubes, in the blue-violet of the tags.
constexpr int RackLeft = 4;
constexpr int RackRight = 44;
constexpr int RackTop = 29;
constexpr int RackBottom = 35;

} // namespace

QImage paintIcon(int size)
{
    const auto px = [size](int units) { return qRound(units * size / Grid); };
    const auto box = [&px](int left, int top, int right, int bottom) {
        return QRect(QPoint(px(left), px(top)), QPoint(px(right) - 1, px(bottom) - 1));
    };
    const int line = qMax(1, px(1));

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    // The tile is the one rounded shape, so the only one drawn antialiased;
    // its border is inset by half a line so that it falls on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = line / 2.0;
    const QRectF tile = QRectF(box(2, 2, 46, 46)).adjusted(inset, inset, 1 - inset, 1 - inset);
    painter.setPen(QPen(QColor(90, 100, 130), line));
    painter.setBrush(QColor(236, 241, 250));
    painter.drawRoundedRect(tile, 8 * size / Grid, 8 * size / Grid);
    painter.setRenderHint(QPainter::Antialiasing, false);

    for (const Tube &tube : tubes()) {
        const QRect body = box(tube.left, TubeTop, tube.left + TubeWidth, TubeBottom);
        paintTestTube(painter, body, px(tube.level), tube.liquid, line);
        // The rim: it makes a tube of what would otherwise be a bar of a chart.
        painter.fillRect(box(tube.left - Lip, TubeTop - 1, tube.left + TubeWidth + Lip, TubeTop + 1),
                         Qt::black);
    }

    const QRect rack = box(RackLeft, RackTop, RackRight, RackBottom);
    painter.fillRect(rack, Qt::black);
    painter.fillRect(rack.adjusted(line, line, -line, -line), TagColour);
    return image;
}

} // namespace pictures
