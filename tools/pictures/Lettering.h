// One line of card lettering: bold italic serif on a common baseline, with
// lowered runs for the digits of formulas and raised runs for units.
//
// A line is written in a small markup: "_" lowers and "^" raises the next
// character, or a whole group in braces: "K_2CO_3", "г/см^3", "t_{пл}".
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;

namespace pictures {

struct Run {
    enum class Shift { None, Lowered, Raised };
    QString text;
    Shift shift = Shift::None;
};

QList<Run> parseLettering(const QString &markup);

// The cards' face: Liberation Serif, bold italic, at a pixel size.
QFont cardFont(int pixelSize);

// Draws the line with its pen starting at `origin` on the baseline; every
// letter is followed by `letterSpacing` extra pixels, which lets a line be
// set to an exact length without changing the type. Returns the advance.
qreal drawLettering(QPainter &painter, QPointF origin, const QString &markup, const QFont &font,
                    qreal letterSpacing = 0);

} // namespace pictures
