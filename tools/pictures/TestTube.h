// One test tube as both tube pictures draw it, and the tag under it.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

namespace pictures {

// The blue-violet of the tags: the number tags of the main picture and the
// name tags of the final one are the same colour, so the names read as
// standing where the numbers stood.
inline const QColor TagColour = QColor(128, 128, 255);

// A narrow upright rectangle with a one-pixel black outline on the edge
// pixels of `body`, empty down to a black line at `levelRow` and filled with
// `liquid` below it.
void paintTestTube(QPainter &painter, const QRect &body, int levelRow, const QColor &liquid);

// A flat tag filling `box`, with the lines of `text` centred in it in black.
void paintTag(QPainter &painter, const QRect &box, const QStringList &text, const QFont &font);

} // namespace pictures
