#include "platform/qt/ImageControl.h"

#include <QPainter>

namespace qtplatform {

ImageControl::ImageControl(const QPixmap &picture, QWidget *parent)
    : QWidget(parent), picture_(picture)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

} // namespace qtplatform
