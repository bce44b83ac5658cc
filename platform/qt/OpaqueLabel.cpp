#include "platform/qt/OpaqueLabel.h"

namespace qtplatform {

OpaqueLabel::OpaqueLabel(const QString &caption, const QColor &background, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(caption);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
}

} // namespace qtplatform
