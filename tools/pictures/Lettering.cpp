/*
 * Splits marked-up text into runs of normal, lowered and raised letters, then draws them one after
 * another along a shared baseline.
 */
#include "Lettering.h"

#include <QFontMetricsF>
#include <QPainter>

namespace pictures {

namespace {

// Index-size type: small enough to read as an index, large enough that a
// lowered "4" stays legible at the cards' 20-odd pixel body size.
constexpr qreal ShiftedScale = 0.7;
constexpr qreal LoweredBy = 0.22;
constexpr qreal RaisedBy = 0.38;

// Extends the last run while the shift stays the same, so neighbouring letters are drawn together.
void appendChar(QList<Run> &runs, QChar c, Run::Shift shift)
{
    if (runs.isEmpty() || runs.last().shift != shift)
        runs.append(Run{QString(), shift});
    runs.last().text.append(c);
}

} // namespace

// "SO_4^{2-}" gives "SO" normal, "4" lowered and "2-" raised. A mark at the very end is kept as a
// plain character, and a brace left open reaches to the end of the text.
QList<Run> parseLettering(const QString &markup)
{
    QList<Run> runs;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup.at(i);
        if ((c != u'_' && c != u'^') || i + 1 == markup.size()) {
            appendChar(runs, c, Run::Shift::None);
            continue;
        }
        const auto shift = c == u'_' ? Run::Shift::Lowered : Run::Shift::Raised;
        if (markup.at(i + 1) == u'{') {
            const qsizetype close = markup.indexOf(u'}', i + 2);
            const qsizetype end = close < 0 ? markup.size() : close;
            for (qsizetype j = i + 2; j < end; ++j)
                appendChar(runs, markup.at(j), shift);
            // Lands on the closing brace, which the loop's own increment then passes.
            i = end;
        } else {
            appendChar(runs, markup.at(i + 1), shift);
            ++i;
        }
    }
    return runs;
}

QFont cardFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(true);
    // Keep the face we ask for: a substituted font would move every edge
    // the fitting relies on.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    return font;
}

// The font must have its size set in pixels, as all shifts scale from it. Returns the width
// advanced.
qreal drawLettering(QPainter &painter, QPointF origin, const QString &markup, const QFont &font,
                    qreal letterSpacing)
{
    const qreal size = font.pixelSize();
    QPointF pen = origin;
    for (const Run &run : parseLettering(markup)) {
        QFont runFont = font;
        qreal rise = 0;
        if (run.shift != Run::Shift::None) {
            runFont.setPixelSize(qRound(size * ShiftedScale));
            // Rows grow downwards, so lowering is positive: at 20 pixels an index is 14 pixels
            // high and sits 4.4 lower or 7.6 higher.
            rise = run.shift == Run::Shift::Lowered ? size * LoweredBy : -size * RaisedBy;
        }
        runFont.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
        painter.setFont(runFont);
        painter.drawText(QPointF(pen.x(), pen.y() + rise), run.text);
        // Measured with the run's own size and spacing, so the next run starts where this one
        // ends.
        pen.rx() += QFontMetricsF(runFont).horizontalAdvance(run.text);
    }
    return pen.x() - origin.x();
}

} // namespace pictures
