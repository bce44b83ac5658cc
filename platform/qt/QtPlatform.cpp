#include "platform/qt/QtPlatform.h"

#include "platform/qt/FormWidget.h"
#include "platform/qt/FrameExtents.h"
#include "platform/qt/MessageBox.h"

#include <QGuiApplication>
#include <QScreen>

namespace qtplatform {

namespace {

QSize ScreenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

} // namespace

QtPlatform::QtPlatform() : QtPlatform(Twips::ForScreen(*QGuiApplication::primaryScreen())) {}

QtPlatform::QtPlatform(const Twips &twips) : twips_(twips) {}

QtPlatform::~QtPlatform() = default;

platform::WindowId QtPlatform::CreateWindow(const platform::WindowLayout &layout,
                                            platform::WindowEvents &events)
{
    Window window{std::make_unique<FormWidget>(layout, events, twips_), std::nullopt};
    window.announcedFrame = RequestFrameExtents(*window.widget);
    windows_.push_back(std::move(window));
    return static_cast<platform::WindowId>(windows_.size() - 1);
}

FormWidget &QtPlatform::Widget(platform::WindowId window) const
{
    return *windows_.at(static_cast<std::size_t>(window)).widget;
}

void QtPlatform::ShowWindow(platform::WindowId window)
{
    FormWidget &widget = Widget(window);
    widget.show();
    widget.raise();
    widget.activateWindow();
}

void QtPlatform::HideWindow(platform::WindowId window)
{
    Widget(window).hide();
}

QMargins QtPlatform::FrameOf(const Window &window) const
{
    const FormWidget &widget = *window.widget;
    if (widget.isVisible())
        return QMargins(widget.geometry().left() - widget.frameGeometry().left(),
                        widget.geometry().top() - widget.frameGeometry().top(),
                        widget.frameGeometry().right() - widget.geometry().right(),
                        widget.frameGeometry().bottom() - widget.geometry().bottom());
    return window.announcedFrame.value_or(QMargins());
}

float QtPlatform::OuterWidth(platform::WindowId window)
{
    const Window &w = windows_.at(static_cast<std::size_t>(window));
    const QMargins frame = FrameOf(w);
    return twips_.FromPixels(w.widget->width() + frame.left() + frame.right());
}

float QtPlatform::OuterHeight(platform::WindowId window)
{
    const Window &w = windows_.at(static_cast<std::size_t>(window));
    const QMargins frame = FrameOf(w);
    return twips_.FromPixels(w.widget->height() + frame.top() + frame.bottom());
}

float QtPlatform::ScreenWidth()
{
    return twips_.FromPixels(ScreenSize().width());
}

float QtPlatform::ScreenHeight()
{
    return twips_.FromPixels(ScreenSize().height());
}

void QtPlatform::MoveWindow(platform::WindowId window, float left, float top)
{
    const Window &w = windows_.at(static_cast<std::size_t>(window));
    const QMargins frame = FrameOf(w);
    // Qt places a created window by its client area, so the frame's own
    // share goes on top of the outer position.
    const QPoint client(twips_.ToPixels(left) + frame.left(), twips_.ToPixels(top) + frame.top());
    w.widget->setGeometry(QRect(client, w.widget->size()));
}

dialogue::MessageAnswer QtPlatform::ShowMessage(const QString &text, dialogue::MessageStyle style,
                                                const QString &caption)
{
    // The box stands over the one visible window.
    QWidget *over = nullptr;
    for (const Window &window : windows_) {
        if (window.widget->isVisible()) {
            over = window.widget.get();
            break;
        }
    }
    return ShowMessageBox(over, text, style, caption);
}

void QtPlatform::EndProgram()
{
    for (const Window &window : windows_)
        window.widget->hide();
    QCoreApplication::exit(0);
}

} // namespace qtplatform
