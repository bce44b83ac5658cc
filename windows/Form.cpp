/*
 * Creates its platform window lazily and passes show, hide and leave requests on to the platform,
 * with the optional id telling whether the window exists yet.
 */
#include "windows/Form.h"

#include "dialogue/Texts.h"
#include "windows/Forms.h"
#include "windows/Frame.h"

namespace windows {

Form::Form(Forms &forms, const platform::WindowLayout &layout) : forms_(forms), layout_(layout) {}

platform::Platform &Form::Platform()
{
    return forms_.platform;
}

void Form::Show()
{
    if (!id_) {
        id_ = Platform().CreateWindow(layout_, *this);
        // id_ has to be set before this call, since centring reads it through Id().
        Load();
    }
    Platform().ShowWindow(*id_);
}

void Form::Hide()
{
    if (id_)
        Platform().HideWindow(*id_);
}

void Form::Load()
{
    CentreOnScreen(*this);
}

void Form::CloseRequested()
{
    ConfirmExit(Platform(), LeavingQuestion());
}

QString Form::LeavingQuestion() const
{
    return dialogue::texts::kLeaveFromMain;
}

} // namespace windows
