#include "platform/qt/GraphicalButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace qtplatform {

GraphicalButton::GraphicalButton(const QString &caption, const QColor &face, QWidget *parent)
    : QPushButton(caption, parent), face_(face)
{
    // Not auto-default: Qt makes a focused auto-default button its window's
    // default button (isDefault(), and so for screen readers). Enter is
    // handled in keyPressEvent instead.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void GraphicalButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused button, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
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
