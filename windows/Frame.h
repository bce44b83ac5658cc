// What all windows share: centring, switching from one window to the next,
// and the confirmed end of the program.
#pragma once

#include "dialogue/Message.h"
#include "platform/Platform.h"

namespace windows {

class Form;

// Centres the window on the screen by its outer size (frame and title bar
// included), in twips and single precision; only the position changes.
void CentreOnScreen(Form &window);

// Hides one window, then shows the other (creating it on its first show).
void SwitchWindow(Form &from, Form &to);

// Asks the leaving question; on Yes shows the product box and ends the
// program. Returns the answer to the question.
dialogue::MessageAnswer ConfirmExit(platform::Platform &platform, const QString &question);

} // namespace windows
