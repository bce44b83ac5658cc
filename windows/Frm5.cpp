/*
 * Shows the sodium nitrate card and separates the last two tubes. Its button returns to the main
 * window and runs the chlorine water reaction, which picks out potassium bromide; Ok then opens
 * the bromide card, while other answers leave the main window up.
 */
#include "windows/Frm5.h"

#include "dialogue/ReactionStep.h"
#include "windows/Forms.h"
#include "windows/Frame.h"
#include "windows/InformationWindow.h"

namespace windows {

namespace {

const dialogue::ReactionTexts kChlorineWater{
    QStringLiteral(" Определим веществам в двух оставшихся пробирках, для этого прильем "
                   "хлорную воду в обе пробирки"),
    QStringLiteral("В одной из пробирок произошло окрашивание жидкости в темно-бурый цвет?"),
    QStringLiteral(" В пробирке находится бромид калия "),
};

} // namespace

const platform::WindowLayout &Frm5::Design()
{
    static const platform::WindowLayout layout = information::Window(
        "Frm5", 9765, 7170,
        {
            information::ContinueButton("CmdPro3", 240, 6360, 2055, 615, 0),
            information::CardBox("Pic5", 1920, 360, 6135, 5775, 1, ":/pictures/card_nano3.jpg",
                                 "Нитрат натрия NaNO3, чилийская селитра: бесцветные кристаллы; "
                                 "получают из оксидов азота и раствора карбоната натрия с "
                                 "последующим окислением; применяется при обработке мяса и как "
                                 "азотное удобрение"),
        });
    return layout;
}

Frm5::Frm5(Forms &forms) : Form(forms, Design()) {}

void Frm5::Click(std::string_view control)
{
    // The name must stay equal to the one given to ContinueButton in Design(), or the button stops
    // responding.
    if (control == "CmdPro3")
        CmdPro3_Click();
}

void Frm5::CmdPro3_Click()
{
    // The main window was created at the start, so this only shows it again without centring it
    // anew.
    SwitchWindow(*this, forms_.frm1);
    if (dialogue::ReactionStep(Platform(), kChlorineWater) == dialogue::MessageAnswer::Ok)
        SwitchWindow(forms_.frm1, forms_.frm6);
}

} // namespace windows
