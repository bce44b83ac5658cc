#include "TestTube.h"

#include <QFontMetrics>
#include <QPainter>

namespace pictures {

void paintTestTube(QPainter &painter, const QRect &body, int levelRow, const QColor &liquid, int line)
{
    // Filled rectangles rather than stroked ones: a stroked pen straddles
    // pixel edges, and these lines must sit on exact rows and columns.
    const QRect inside = body.adjusted(line, line, -line, -line);
    painter.fillRect(body, Qt::black);
    painter.fillRect(inside, Qt::white);
    painter.fillRect(QRect(QPoint(inside.left(), levelRow + line), inside.bottomRight()), liquid);
    painter.fillRect(QRect(inside.left(), levelRow, inside.width(), line), Qt::black);
}

void paintTag(QPainter &painter, const QRect &box, const QStringList &text, const QFont &font)
{
    painter.fillRect(box, TagColour);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.ascent() + metrics.descent();
    const int block = lineHeight * int(text.size());
    int top = box.top() + (box.height() - block + 1) / 2;
    for (const QString &line : text) {
        painter.drawText(QRect(box.left(), top, box.width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                         line);
        top += lineHeight;
    }
}

} // namespace pictures
