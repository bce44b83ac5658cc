// The seam between the windows' scripts and the windowing toolkit.
//
// The window classes (windows/) hold their layouts and scripts and do all their
// work through this interface: creating a window from its layout, showing,
// hiding, measuring and moving it, showing message boxes, and ending the
// program. The Qt layer (platform/qt/) implements it for the real program; the
// script tests implement it with a recorder that answers boxes from a script.
// All sizes and positions are in twips, as single-precision values.
#pragma once

#include "dialogue/Message.h"
#include "platform/Layout.h"

#include <string_view>

namespace platform {

using WindowId = int;

// What a window reports back to its window class.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    // A command button was pressed, by mouse or keyboard.
    virtual void Click(std::string_view control) = 0;
    // The student asked to close the window from its title bar. The window
    // stays open unless the handler ends the program.
    virtual void CloseRequested() = 0;
};

class Platform : public dialogue::MessageBoxes {
public:
    // Builds a top-level window with its controls, not yet visible.
    virtual WindowId CreateWindow(const WindowLayout &layout, WindowEvents &events) = 0;
    virtual void ShowWindow(WindowId window) = 0;
    // Hiding keeps the window, its controls and its position.
    virtual void HideWindow(WindowId window) = 0;

    // The window's outer size: frame and title bar included.
    virtual float OuterWidth(WindowId window) = 0;
    virtual float OuterHeight(WindowId window) = 0;
    virtual float ScreenWidth() = 0;
    virtual float ScreenHeight() = 0;
    // Places the window's outer top-left corner; the size stays.
    virtual void MoveWindow(WindowId window, float left, float top) = 0;

    // Closes every window at once and ends the program; no further handler of
    // any window runs. The caller returns straight after.
    virtual void EndProgram() = 0;
};

} // namespace platform
