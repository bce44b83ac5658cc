#include "platform/qt/PictureBox.h"

#include <QPainter>
#include <qdrawutil.h>

namespace qtplatform {

PictureBox::PictureBox(const QPixmap &picture, const QColor &background, QWidget *parent)
    : QWidget(parent), picture_(picture), background_(background)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inner = InnerRect();
    painter.fillRect(inner, background_);
    painter.save();
    painter.setClipRect(inner);
    painter.drawPixmap(inner.topLeft(), picture_);
    painter.restore();
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
}

} // namespace qtplatform
