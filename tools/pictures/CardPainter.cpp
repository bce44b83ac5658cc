/*
 * Lays a card's lines out, draws them, encodes the result as JPEG and measures the ink on the
 * decoded picture, then corrects the layout by what was measured. All state of the fit sits in one
 * Placement: the first pass shifts the pen start and baselines, the second sets letter spacing
 * line by line. Each change to the Placement is followed by a fresh measurement, so the bytes
 * returned are the very ones that passed the final check.
 */
#include "CardPainter.h"

#include "Ink.h"
#include "Jpeg.h"
#include "Lettering.h"

#include <QPainter>

#include <utility>

namespace pictures {

namespace {

// The grey of the bromide card's rule: light enough that it never counts as
// lettering, dark enough to read as a rule against the white.
constexpr QRgb RuleGrey = qRgb(192, 192, 192);
constexpr int RuleWidth = 2;

// Where the lines go: a common pen start and the first and last baselines;
// the baselines between are spread evenly, rounded to whole rows so that all
// lines are drawn alike.
struct Placement {
    qreal penX = 0;
    int firstBaseline = 0;
    int lastBaseline = 0;
    // Extra pixels per letter, one entry for each card line; render() indexes it by line, so it
    // must be filled before the first measurement.
    QList<qreal> letterSpacing;
};

// With baselines 30 and 101 and four lines the step is 23.67, giving 30, 54, 77 and 101. Rounding
// the offset from the first baseline, not each step, keeps errors from adding up.
int baselineOf(const Placement &placement, qsizetype line, qsizetype count)
{
    // A single line has no gap to divide by.
    if (count < 2)
        return placement.firstBaseline;
    const qreal step = qreal(placement.lastBaseline - placement.firstBaseline) / qreal(count - 1);
    return placement.firstBaseline + qRound(step * qreal(line));
}

QImage render(const Card &card, const Placement &placement)
{
    QImage image(card.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (card.leftRule)
        painter.fillRect(0, 0, RuleWidth, card.size.height(), QColor::fromRgb(RuleGrey));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    const QFont font = cardFont(card.fontPixels);
    for (qsizetype i = 0; i < card.lines.size(); ++i) {
        const QPointF origin(placement.penX, baselineOf(placement, i, card.lines.size()));
        drawLettering(painter, origin, card.lines.at(i).markup, font, placement.letterSpacing.at(i));
    }
    return image;
}

struct Measured {
    QByteArray jpeg;
    QList<QRect> lines;
    QRect all;
};

// The rule's columns are skipped, or its edge could be taken for the left edge of the lettering.
// If encoding fails, the picture decodes to nothing and no lines are found.
Measured measure(const Card &card, const Placement &placement)
{
    Measured m;
    m.jpeg = encodeJpeg(render(card, placement));
    m.lines = inkLines(decodeJpeg(m.jpeg), card.leftRule ? RuleWidth : 0);
    for (const QRect &line : std::as_const(m.lines))
        m.all = m.all.united(line);
    return m;
}

// Derives the baseline whose edge the card leaves open, so it must run again after either baseline
// moves. With only bottom set, four lines, a lineStep of 24 and a last baseline of 180, the first
// becomes 108. When both edges are set, neither baseline is touched and lineStep plays no part.
void setFreeEnd(const Card &card, Placement &placement)
{
    const int span = card.lineStep * int(card.lines.size() - 1);
    if (card.top < 0)
        placement.firstBaseline = placement.lastBaseline - span;
    if (card.bottom < 0)
        placement.lastBaseline = placement.firstBaseline + span;
}

QString describe(const Card &card, const Measured &m, const Placement &placement)
{
    QString text = QStringLiteral("%1 %2x%3: %4 lines, lettering columns %5..%6, rows %7..%8, "
                                  "baselines %9 apart")
                       .arg(card.file)
                       .arg(card.size.width())
                       .arg(card.size.height())
                       .arg(m.lines.size())
                       .arg(m.all.left())
                       .arg(m.all.right())
                       .arg(m.all.top())
                       .arg(m.all.bottom())
                       .arg(qreal(placement.lastBaseline - placement.firstBaseline)
                                / qreal(qMax<qsizetype>(1, card.lines.size() - 1)),
                            0, 'f', 1);
    text += QStringLiteral("\n  line ends:");
    for (const QRect &line : m.lines)
        text += QStringLiteral(" %1").arg(line.right());
    for (qsizetype i = 0; i < placement.letterSpacing.size(); ++i) {
        if (placement.letterSpacing.at(i) != 0)
            text += QStringLiteral("\n  line %1 set %2 px wider per letter")
                        .arg(i + 1)
                        .arg(placement.letterSpacing.at(i), 0, 'f', 2);
    }
    return text;
}

// Why the measured lettering misses the card's edges; empty when it fits.
QString misfit(const Card &card, const Measured &m)
{
    // The count comes first because the loop below pairs measured and written lines by index.
    if (m.lines.size() != card.lines.size())
        return QStringLiteral("%1 lines found, %2 written").arg(m.lines.size()).arg(card.lines.size());
    if (m.all.left() != card.left)
        return QStringLiteral("left edge at %1").arg(m.all.left());
    if (card.top >= 0 && m.all.top() != card.top)
        return QStringLiteral("top edge at %1").arg(m.all.top());
    if (card.bottom >= 0 && m.all.bottom() != card.bottom)
        return QStringLiteral("bottom edge at %1").arg(m.all.bottom());
    if (m.all.top() < 0 || m.all.bottom() >= card.size.height())
        return QStringLiteral("lettering runs off the card");
    for (qsizetype i = 0; i < m.lines.size(); ++i) {
        const int end = card.lines.at(i).rightEnd;
        const int right = m.lines.at(i).right();
        // Columns are inclusive: a line with rightEnd 200 must end exactly there, while a free
        // line with limit 210 may end at 210 but not 211.
        if (end >= 0 ? right != end : right > card.rightLimit)
            return QStringLiteral("line %1 ends at column %2").arg(i + 1).arg(right);
    }
    return {};
}

} // namespace

PaintedCard paintCard(const Card &card)
{
    Placement placement;
    placement.penX = card.left;
    placement.letterSpacing = QList<qreal>(card.lines.size(), 0.0);
    // Only a first guess: the baseline is put one font size below the wanted top row, and the last
    // baseline on the wanted bottom row. The loop below corrects both.
    placement.firstBaseline = card.top >= 0 ? card.top + card.fontPixels : 0;
    placement.lastBaseline = card.bottom >= 0 ? card.bottom : 0;
    setFreeEnd(card, placement);

    // Move the block as a whole until its left, top and bottom edges are
    // right; whole-pixel moves leave the letters' shapes as they were.
    Measured m = measure(card, placement);
    // One move may not be enough, since JPEG's fixed pixel blocks compress the letters differently
    // at a new position and can shift the measured edge. A wrong line count ends the loop, as
    // first and last might then not be the card's own lines.
    for (int round = 0; round < 8 && m.lines.size() == card.lines.size(); ++round) {
        const int dx = card.left - m.all.left();
        const int dTop = card.top >= 0 ? card.top - m.lines.first().top() : 0;
        // If descenders reach row 205 and bottom is 200, this is -5 and the last baseline rises by
        // five rows.
        const int dBottom = card.bottom >= 0 ? card.bottom - m.lines.last().bottom() : 0;
        if (dx == 0 && dTop == 0 && dBottom == 0)
            break;
        placement.penX += dx;
        placement.firstBaseline += dTop;
        placement.lastBaseline += dBottom;
        setFreeEnd(card, placement);
        m = measure(card, placement);
    }

    // Then set each line that has its own end to that length, trying the
    // smallest stretch or squeeze first.
    for (qsizetype i = 0; i < card.lines.size() && m.lines.size() == card.lines.size(); ++i) {
        const int end = card.lines.at(i).rightEnd;
        if (end < 0 || m.lines.at(i).right() == end)
            continue;
        for (int step = 1; step <= 300; ++step) {
            // Steps 1, 2, 3, 4 give +0.01, -0.01, +0.02, -0.02, up to 1.5 pixels either way at
            // step 300. Each try repaints and encodes the whole card. If none hits the column, the
            // last spacing tried stays in place and misfit() reports the line.
            const qreal spacing = (step % 2 ? 1 : -1) * 0.01 * qreal((step + 1) / 2);
            placement.letterSpacing[i] = spacing;
            m = measure(card, placement);
            if (m.lines.size() == card.lines.size() && m.lines.at(i).right() == end)
                break;
        }
    }

    const QString problem = misfit(card, m);
    if (!problem.isEmpty())
        return {QByteArray(), describe(card, m, placement) + QStringLiteral("\n  does not fit: ") + problem};
    return {m.jpeg, describe(card, m, placement)};
}

} // namespace pictures
