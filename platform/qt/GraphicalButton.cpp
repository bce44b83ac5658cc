#include "platform/qt/GraphicalButton.h"

#include <QPainter>
#include <qdrawutil.h>

namespace qtplatform {

GraphicalButton::GraphicalButton(const QString &caption, const QColor &face, QWidget *parent)
    : QPushButton(caption, parent), face_(face)
{
    // Outside a dialog a push button ignores Enter unless it is auto-default;
    // that makes Enter press the focused button without making any button
    // the window's default.
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool sunken = isDown();
    const QBrush faceBrush(face_);
    qDrawWinButton(&painter, rect(), palette(), sunken, &faceBrush);

    QRect textRect = rect().adjusted(4, 4, -4, -4);
    if (sunken)
        textRect.translate(1, 1);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());

    // A dotted focus rectangle, always shown, so a keyboard user sees which
    // button Enter or Space would press.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

} // namespace qtplatform
