#include "platform/qt/QtPlatform.h"

#include "platform/qt/FormWidget.h"
#include "platform/qt/FrameExtents.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ScreenPlacement.h"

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
    windows_.push_back({std::make_unique<FormWidget>(layout, events, twips_), std::nullopt});
    return static_cast<platform::WindowId>(windows_.size() - 1);
}

QtPlatform::Window &QtPlatform::At(platform::WindowId window)
{
    return windows_.at(static_cast<std::size_t>(window));
}

const QtPlatform::Window &QtPlatform::At(platform::WindowId window) const
{
    return windows_.at(static_cast<std::size_t>(window));
}

FormWidget &QtPlatform::Widget(platform::WindowId window) const
{
    return *At(window).widget;
}

void QtPlatform::ShowWindow(platform::WindowId window)
{
    Window &w = At(window);
    w.widget->show();
    if (w.screenPlace) {
        PlaceInScreenPixels(*w.widget, *w.screenPlace);
        w.screenPlace.reset();
    }
    w.widget->raise();
    w.widget->activateWindow();
}

void QtPlatform::HideWindow(platform::WindowId window)
{
    Widget(window).hide();
}

QMargins QtPlatform::FrameOf(const FormWidget &widget) const
{
    if (!widget.isVisible())
        return widget.AnnouncedFrame().value_or(QMargins());
    if (auto current = CurrentFrameExtents(widget))
        return *current;
    // Off X11 only Qt knows the frame, rounded to its own pixels.
    const QRect inner = widget.geometry();
    const QRect outer = widget.frameGeometry();
    return QMargins(twips_.ToScreenPixels(inner.left() - outer.left()),
                    twips_.ToScreenPixels(inner.top() - outer.top()),
                    twips_.ToScreenPixels(outer.right() - inner.right()),
                    twips_.ToScreenPixels(outer.bottom() - inner.bottom()));
}

// The outer size is counted in screen pixels: the frame comes in them, and on
// a screen of device pixel ratio 2 it need not be a whole number of Qt pixels.
float QtPlatform::OuterWidth(platform::WindowId window)
{
    const FormWidget &widget = Widget(window);
    const QMargins frame = FrameOf(widget);
    return twips_.FromScreenPixels(twips_.ToScreenPixels(widget.width()) + frame.left()
                                   + frame.right());
}

float QtPlatform::OuterHeight(platform::WindowId window)
{
    const FormWidget &widget = Widget(window);
    const QMargins frame = FrameOf(widget);
    return twips_.FromScreenPixels(twips_.ToScreenPixels(widget.height()) + frame.top()
                                   + frame.bottom());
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
    Window &w = At(window);
    const QMargins frame = FrameOf(*w.widget);
    // Qt places a window by its client area, so the frame's own share goes
    // on top of the outer position: in screen pixels, then to Qt's.
    const double perScreenPixel = twips_.PerScreenPixel();
    const QPointF client(left / perScreenPixel + frame.left(), top / perScreenPixel + frame.top());
    w.widget->setGeometry(QRect((client / twips_.devicePixelRatio).toPoint(), w.widget->size()));
    w.screenPlace.reset();
    if (twips_.devicePixelRatio == 1.0)
        return;
    if (w.widget->isVisible())
        PlaceInScreenPixels(*w.widget, client.toPoint());
    else
        w.screenPlace = client.toPoint();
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
