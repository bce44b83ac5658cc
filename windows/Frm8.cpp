/*
 * Builds the last window from a fixed layout and offers one action, a button that asks for
 * confirmation before the program ends. The layout's control names tie the two halves together: a
 * click arrives as a name and is matched against the string used there.
 */
#include "windows/Frm8.h"

#include "dialogue/Texts.h"
#include "windows/Forms.h"
#include "windows/Frame.h"

namespace windows {

using platform::ControlKind;

namespace {

// Red sits in the lowest byte, so 0x000000C0 is red 192 with no green or blue; both labels reuse
// it to blend into the window.
constexpr platform::Colour kBackground = 0x000000C0;

} // namespace

const platform::WindowLayout &Frm8::Design()
{
    // Built once, on the first call, so the returned reference stays valid until the program shuts
    // down.
    static const platform::WindowLayout layout{
        "Frm8", "Проект по химии", kBackground, 60, 450, 9870, 7305,
        {
            {"CmdZav", ControlKind::CommandButton, "Завершить", 3960, 6600, 2055, 495, 0x00FFFFFF,
             platform::Font{"Times New Roman", 14.25f, true, true}, 0},
            {"Label2", ControlKind::Label, "В пробирках должны находиться вещества:", 360, 720, 9255,
             615, kBackground, platform::Font{"Times New Roman", 20.25f, true, true}, 2},
            {"Label1", ControlKind::Label, "Проверьте!", 3720, 120, 2415, 495, kBackground,
             platform::Font{"Times New Roman", 21.75f, true, true}, 1},
            {"Image1", ControlKind::Image, "", 360, 1320, 9255, 5055, std::nullopt, std::nullopt,
             std::nullopt, ":/pictures/tubes_labelled.jpg",
             "Шесть пробирок, подписанных слева направо: карбонат калия, ортофосфат калия, "
             "сульфат натрия, бромид калия, нитрат натрия, хлорид аммония"},
        }};
    return layout;
}

// Design() can be called before the base exists because it is static and touches no member.
Frm8::Frm8(Forms &forms) : Form(forms, Design()) {}

void Frm8::Click(std::string_view control)
{
    // Must match the control name in Design() exactly; clicks from other controls fall through and
    // do nothing.
    if (control == "CmdZav")
        CmdZav_Click();
}

QString Frm8::LeavingQuestion() const
{
    // The same text as the button's, so a change to one wording must be made in both places.
    return dialogue::texts::kLeaveFromFinal;
}

void Frm8::CmdZav_Click()
{
    ConfirmExit(Platform(), dialogue::texts::kLeaveFromFinal);
}

} // namespace windows
