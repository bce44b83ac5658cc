// The eight windows of the walkthrough, Frm1 to Frm8, each a class derived
// from Form. A window class holds its layout table and the scripts of its
// buttons; the scripts speak to the student through message boxes and move
// the walkthrough on by switching windows (windows/Frame.h). Frm1 is the
// stage: every dialogue runs while it is the one visible window.
//
// A window is created on its first show, which runs its Load (centring it on
// the screen) before it becomes visible; afterwards it is only hidden and
// shown again, and it lives until the program ends.
#pragma once

#include "platform/Platform.h"

#include <QString>

#include <optional>

namespace windows {

class Forms;

class Form : public platform::WindowEvents {
public:
    Form(Forms &forms, const platform::WindowLayout &layout);
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    // Shows the window; the first show creates it and runs its Load first.
    void Show();
    void Hide();

    bool IsCreated() const { return id_.has_value(); }
    // Valid once the window is created.
    platform::WindowId Id() const { return *id_; }
    const platform::WindowLayout &Layout() const { return layout_; }
    platform::Platform &Platform();

protected:
    Forms &forms_;

private:
    // The body of every window's Load.
    void Load();
    // Closing from the title bar asks to leave the program: the program is
    // never left running without a visible window.
    void CloseRequested() override;
    virtual QString LeavingQuestion() const;

    const platform::WindowLayout &layout_;
    std::optional<platform::WindowId> id_;
};

} // namespace windows
