// Paints an information card and fits its lettering to the card's edges.
#pragma once

#include "Cards.h"

#include <QByteArray>
#include <QString>

namespace pictures {

struct PaintedCard {
    QByteArray jpeg; // empty when the lettering could not be fitted
    QString report;  // the measured lettering, or why the fit failed
};

// The lettering is laid out, then measured on the decoded JPEG and moved
// until its edges land on the card's columns and rows: the picture boxes
// clip the cards, so a pixel off can cut a letter or show a gap.
PaintedCard paintCard(const Card &card);

} // namespace pictures
