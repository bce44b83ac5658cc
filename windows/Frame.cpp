#include "windows/Frame.h"

#include "dialogue/Texts.h"
#include "windows/Form.h"

namespace windows {

using dialogue::MessageAnswer;
using dialogue::MessageStyle;

void CentreOnScreen(Form &window)
{
    platform::Platform &platform = window.Platform();
    const platform::WindowId id = window.Id();
    // Read in this order: screen width, outer width, screen height, outer height.
    const float screenWidth = platform.ScreenWidth();
    const float outerWidth = platform.OuterWidth(id);
    const float screenHeight = platform.ScreenHeight();
    const float outerHeight = platform.OuterHeight(id);
    // A window larger than the screen gets a negative position and overhangs
    // both sides alike; half twips go to the move as they are.
    const float left = (screenWidth - outerWidth) / 2.0f;
    const float top = (screenHeight - outerHeight) / 2.0f;
    platform.MoveWindow(id, left, top);
}

void SwitchWindow(Form &from, Form &to)
{
    from.Hide();
    to.Show();
}

MessageAnswer ConfirmExit(platform::Platform &platform, const QString &question)
{
    const MessageAnswer answer = platform.ShowMessage(question, MessageStyle::YesNoQuestion,
                                                      dialogue::texts::kLeavingCaption);
    if (answer == MessageAnswer::Yes) {
        // Whatever this box answers, the program ends.
        platform.ShowMessage(dialogue::texts::kProductText, MessageStyle::OkInformation,
                             dialogue::texts::kProductCaption);
        platform.EndProgram();
    }
    return answer;
}

} // namespace windows
