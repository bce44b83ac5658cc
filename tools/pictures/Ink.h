// What counts as lettering on a decoded picture, and where it lies.
//
// JPEG leaves a faint grey halo round every letter; a pixel is lettering only
// when its darkest channel is well below that halo, so the bounds we measure
// are those of the letters a student sees, not of the compression noise.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>

namespace pictures {

constexpr int InkThreshold = 160;
constexpr int AccentRows = 5; // the deepest run still taken for an accent

inline bool isInk(QRgb pixel)
{
    return qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel))) < InkThreshold;
}

// The boxes of the text lines on a card, top to bottom: runs of rows holding
// lettering, parted by rows without any. A run too shallow to be a line is
// an accent standing clear of low letters (the breve of "й" over "ной") and
// joins the line below it. Columns before firstColumn are left out (the
// bromide card's grey rule is not lettering).
QList<QRect> inkLines(const QImage &image, int firstColumn = 0);

} // namespace pictures
