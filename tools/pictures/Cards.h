// The six information cards: what each says, line by line, and where its
// lettering has to sit. Each card is shown at its own size in a picture box
// that clips it, so the edges below decide which letters a student sees.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace pictures {

struct CardLine {
    QString markup;    // see Lettering.h
    int rightEnd = -1; // column the line's last letter ends on; -1: free, up to the card's limit
};

struct Card {
    QString file;
    QSize size;
    int fontPixels;
    int left;       // first column of lettering
    int top;        // first row of lettering, or -1 when it follows from bottom and lineStep
    int bottom;     // last row of lettering, or -1 when it follows from top and lineStep
    int lineStep;   // baseline to baseline, used when only one of top and bottom is set
    int rightLimit; // last column any free line may reach
    bool leftRule;  // a thin grey rule down the left edge
    QList<CardLine> lines;
};

const QList<Card> &cards();

} // namespace pictures
