#pragma once

#include "platform/Platform.h"
#include "platform/qt/Twips.h"

#include <QMargins>
#include <QWidget>

#include <optional>

namespace qtplatform {

// One window of the program, built from its layout: client size and control
// places converted from twips, fixed however the window is resized. Button
// presses and title-bar closes go to the window's class; a close is always
// refused here, since leaving is the window class's decision.
//
// On X11 the window manager is asked, while the controls are built, for the
// frame it will put around the window, so that the window can be centred by
// its outer size before it is first shown.
class FormWidget : public QWidget {
public:
    FormWidget(const platform::WindowLayout &layout, platform::WindowEvents &events,
               const Twips &twips);

    // The control of that name, as the window designer named it.
    QWidget *Control(const char *name) const;

    // The frame, in screen pixels, that the window manager announced before
    // the first show; nothing where none was announced.
    const std::optional<QMargins> &AnnouncedFrame() const { return announcedFrame_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *AddControl(const platform::Control &control, const Twips &twips);

    platform::WindowEvents &events_;
    std::optional<QMargins> announcedFrame_;
};

} // namespace qtplatform
