/*
 * Scans the picture row by row, growing one box while rows hold ink and closing it at the first
 * row without. A null box means that no run is open. A second pass then joins shallow runs to
 * their lower neighbour.
 */
#include "Ink.h"

namespace pictures {

QList<QRect> inkLines(const QImage &image, int firstColumn)
{
    // The cast below needs 32-bit pixels, whatever format the decoder gave.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QList<QRect> lines;
    QRect current;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = firstColumn; x < rgb.width(); ++x) {
            if (isInk(row[x])) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first < 0) {
            if (!current.isNull())
                lines.append(current);
            current = QRect();
            continue;
        }
        const QRect rowBox(QPoint(first, y), QPoint(last, y));
        current = current.isNull() ? rowBox : current.united(rowBox);
    }
    if (!current.isNull())
        lines.append(current);
    // Going upwards keeps the remaining indices valid after a removal. Runs 4, 18 and 20 rows high
    // become two lines; the lowest run is kept even when shallow.
    for (qsizetype i = lines.size() - 2; i >= 0; --i) {
        if (lines.at(i).height() <= AccentRows) {
            lines[i + 1] = lines.at(i + 1).united(lines.at(i));
            lines.removeAt(i);
        }
    }
    return lines;
}

} // namespace pictures
