#include "platform/qt/FormWidget.h"

#include "platform/qt/Colours.h"
#include "platform/qt/FrameExtents.h"
#include "platform/qt/GraphicalButton.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/OpaqueLabel.h"
#include "platform/qt/PictureBox.h"

#include <QCloseEvent>
#include <QPixmap>

#include <algorithm>
#include <map>

namespace qtplatform {

namespace {

QFont ToQFont(const platform::Font &font)
{
    // Qt has no character sets: Cyrillic comes with the font, and the two
    // families resolve to their metric twins (Liberation Serif, Liberation
    // Mono) where the originals are not installed.
    QFont result(QString::fromUtf8(font.name));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

QPixmap LoadPicture(const char *path, qreal devicePixelRatio)
{
    QPixmap picture(QString::fromUtf8(path));
    // Own size means the picture's own number of screen pixels.
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

} // namespace

FormWidget::FormWidget(const platform::WindowLayout &layout, platform::WindowEvents &events,
                       const Twips &twips)
    : QWidget(nullptr, Qt::Window), events_(events)
{
    setObjectName(QString::fromUtf8(layout.name));
    setWindowTitle(QString::fromUtf8(layout.caption));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(layout.background));
    setPalette(colours);
    resize(twips.ToPixels(layout.width), twips.ToPixels(layout.height));

    // The frame depends on the window alone, not on its controls: the window
    // manager works out its answer while they are built.
    FrameQuery frameQuery(*this);

    std::multimap<int, QWidget *> focusable;
    for (const platform::Control &control : layout.controls) {
        QWidget *widget = AddControl(control, twips);
        if (control.tabIndex && widget->focusPolicy() != Qt::NoFocus)
            focusable.emplace(*control.tabIndex, widget);
    }

    // Tab follows the tab indices; the lowest one starts with the focus.
    QWidget *previous = nullptr;
    for (const auto &[index, widget] : focusable) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    if (!focusable.empty())
        focusable.begin()->second->setFocus(Qt::OtherFocusReason);

    announcedFrame_ = frameQuery.Answer();
}

QWidget *FormWidget::AddControl(const platform::Control &control, const Twips &twips)
{
    const QString caption = QString::fromUtf8(control.caption);
    const QColor background = control.background ? ToQColor(*control.background) : QColor();
    QWidget *widget = nullptr;
    switch (control.kind) {
    case platform::ControlKind::CommandButton: {
        auto *button = new GraphicalButton(caption, background, this);
        const std::string name = control.name;
        connect(button, &QPushButton::clicked, this, [this, name] { events_.Click(name); });
        widget = button;
        break;
    }
    case platform::ControlKind::Label:
        widget = new OpaqueLabel(caption, background, this);
        break;
    case platform::ControlKind::Image:
        widget = new ImageControl(LoadPicture(control.picture, twips.devicePixelRatio), this);
        break;
    case platform::ControlKind::PictureBox:
        widget = new PictureBox(LoadPicture(control.picture, twips.devicePixelRatio), background,
                                this);
        break;
    }
    widget->setObjectName(QString::fromUtf8(control.name));
    if (control.font)
        widget->setFont(ToQFont(*control.font));
    if (control.pictureDescription)
        widget->setAccessibleName(QString::fromUtf8(control.pictureDescription));
    widget->setGeometry(twips.ToPixels(control.left), twips.ToPixels(control.top),
                        twips.ToPixels(control.width), twips.ToPixels(control.height));
    return widget;
}

QWidget *FormWidget::Control(const char *name) const
{
    return findChild<QWidget *>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

void FormWidget::closeEvent(QCloseEvent *event)
{
    event->ignore();
    events_.CloseRequested();
}

} // namespace qtplatform
