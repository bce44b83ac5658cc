#pragma once

#include "platform/Platform.h"
#include "platform/qt/Twips.h"

#include <QWidget>

namespace qtplatform {

// One window of the program, built from its layout: client size and control
// places converted from twips, fixed however the window is resized. Button
// presses and title-bar closes go to the window's class; a close is always
// refused here, since leaving is the window class's decision.
class FormWidget : public QWidget {
public:
    FormWidget(const platform::WindowLayout &layout, platform::WindowEvents &events,
               const Twips &twips);

    // The control of that name, as the window designer named it.
    QWidget *Control(const char *name) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *AddControl(const platform::Control &control, const Twips &twips);

    platform::WindowEvents &events_;
};

} // namespace qtplatform
