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

// A narrow upright rectangle with a black outline `line` pixels thick on the
// edge pixels of `body`, empty down to a black line of the same thickness
// starting at `levelRow` and filled with `liquid` below it. The pictures use
// one-pixel lines; the icon thickens them with its size.
void paintTestTube(QPainter &painter, const QRect &body, int levelRow, const QColor &liquid,
                   int line = 1);

// A flat tag filling `box`, with the lines of `text` centred in it in black.
void paintTag(QPainter &painter, const QRect &box, const QStringList &text, const QFont &font);

} // namespace pictures
