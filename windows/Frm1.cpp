/*
 * Lays out the main window and runs the opening stretch of the walkthrough. A click arrives as a
 * control name, and the start button's handler then shows a chain of boxes, each appearing only if
 * the one before got the expected answer. The chain ends in the hydrochloric acid step, whose Ok
 * opens the first card. Any other answer leaves this window standing, ready to start again from
 * the first question.
 */
#include "windows/Frm1.h"

#include "dialogue/ReactionStep.h"
#include "dialogue/Texts.h"
#include "windows/Forms.h"
#include "windows/Frame.h"

namespace windows {

using dialogue::MessageAnswer;
using dialogue::MessageStyle;
using platform::ControlKind;

namespace {

const QString kStartQuestion =
    QStringLiteral("Вы желаете начать определение веществ в пробирках?");
const QString kAddBariumChloride =
    QStringLiteral("Добавим к содержимому всех пробирок хлорид бария ");
const QString kSplitIntoGroups =
    QStringLiteral(" Разделите все пробирки на две группы: первая группа - пробирки, где "
                   "выделился осадок, вторая - где нет осадка");
const QString kFirstGroup = QStringLiteral("Начнем определение веществ в пробирках первой группы");

const dialogue::ReactionTexts kHydrochloricAcid{
    QStringLiteral("Добавьте в пробирки первой группы соляную кислоту"),
    QStringLiteral(" Выделился ли газ в одной из пробирок?"),
    QStringLiteral("В этой пробирке карбонат калия"),
};

constexpr platform::Colour kBackground = 0x00FFC0FF;

} // namespace

const platform::WindowLayout &Frm1::Design()
{
    // Built on the first call and kept until the program ends, because Form stores only a
    // reference to it.
    static const platform::WindowLayout layout{
        "Frm1", "Тубалон", kBackground, 60, 450, 9675, 7005,
        {
            {"Label1", ControlKind::Label, "Задание:", 3600, 0, 2535, 495, kBackground,
             platform::Font{"Times New Roman", 21.75f, true, true}, 2},
            {"Label2", ControlKind::Label, "Распознать вещества, находящиеся в пробирках", 360, 720,
             9015, 495, kBackground, platform::Font{"Times New Roman", 20.25f, true, true}, 3},
            {"Image1", ControlKind::Image, "", 360, 1320, 9000, 4455, std::nullopt, std::nullopt,
             std::nullopt, ":/pictures/tubes_numbered.jpg",
             "Шесть пронумерованных пробирок с растворами: 1 синий, 2 красный, 3 жёлтый, "
             "4 голубой, 5 пурпурный, 6 зелёный"},
            {"CmndNach", ControlKind::CommandButton, "Начать", 1320, 6000, 2175, 735, 0x00FFFF00,
             platform::Font{"Times New Roman", 20.25f, true, false}, 1},
            {"CmdExit", ControlKind::CommandButton, "Выход", 6840, 6000, 1815, 735, 0x0080C0FF,
             platform::Font{"Courier New", 24.0f, true, true}, 0},
        }};
    return layout;
}

Frm1::Frm1(Forms &forms) : Form(forms, Design()) {}

void Frm1::Click(std::string_view control)
{
    // These names must match the ones in the layout table; an unknown name is ignored.
    if (control == "CmndNach")
        CmndNach_Click();
    else if (control == "CmdExit")
        CmdExit_Click();
}

void Frm1::CmndNach_Click()
{
    // The answer goes into answer_ and back out as the enum, so the enum's values must fit in
    // eight bits.
    auto ask = [this](const QString &text, MessageStyle style) {
        answer_ = static_cast<std::uint8_t>(
            Platform().ShowMessage(text, style, dialogue::texts::kWalkthroughCaption));
        return static_cast<MessageAnswer>(answer_);
    };

    // No and Cancel both end here, before any window has been switched.
    if (ask(kStartQuestion, MessageStyle::YesNoCancelQuestion) != MessageAnswer::Yes)
        return;
    if (ask(kAddBariumChloride, MessageStyle::OkInformation) != MessageAnswer::Ok)
        return;
    if (ask(kSplitIntoGroups, MessageStyle::OkInformation) != MessageAnswer::Ok)
        return;
    if (ask(kFirstGroup, MessageStyle::OkInformation) != MessageAnswer::Ok)
        return;

    // The step runs while this window is still visible; hiding it earlier would leave its boxes
    // without a stage.
    answer_ = static_cast<std::uint8_t>(dialogue::ReactionStep(Platform(), kHydrochloricAcid));
    if (static_cast<MessageAnswer>(answer_) == MessageAnswer::Ok)
        SwitchWindow(*this, forms_.frm2);
}

void Frm1::CmdExit_Click()
{
    // After No the handler simply returns and the window stays as it was.
    answer_ = static_cast<std::uint8_t>(ConfirmExit(Platform(), dialogue::texts::kLeaveFromMain));
}

} // namespace windows
