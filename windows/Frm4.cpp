/*
 * Shows the sodium sulfate card and leads from the first group of tubes to the second. Its button
 * brings back the main window, announces the second group in a plain box, then runs the
 * diphenylamine reaction that singles out sodium nitrate. Both the box and the step must end in Ok
 * before the nitrate card opens.
 */
#include "windows/Frm4.h"

#include "dialogue/ReactionStep.h"
#include "dialogue/Texts.h"
#include "windows/Forms.h"
#include "windows/Frame.h"
#include "windows/InformationWindow.h"

namespace windows {

namespace {

const QString kSecondGroup = QStringLiteral(" Перейдем к пробиркам второй группы");

const dialogue::ReactionTexts kDiphenylamine{
    QStringLiteral("Чтобы распознать вещества , добавим в пробирки дифениламин"),
    QStringLiteral("В одной из пробирок произошло интенсивное окрашивание раствора в синий цвет?"),
    QStringLiteral(" В этой пробирке находится нитрат натрия "),
};

} // namespace

const platform::WindowLayout &Frm4::Design()
{
    static const platform::WindowLayout layout = information::Window(
        "Frm4", 9420, 7485,
        {
            information::CardBox("Pic4", 1320, 240, 6855, 6255, 1, ":/pictures/card_na2so4.jpg",
                                 "Сульфат натрия Na2SO4, глауберова соль: солёно-горький вкус, "
                                 "крупные бесцветные моноклинные призмы; применяется в медицине "
                                 "как слабительное, в стекольном производстве вместо соды, "
                                 "в текстильной промышленности для крашения хлопчатобумажных "
                                 "тканей"),
            information::ContinueButton("CmdPro2", 240, 6720, 2055, 615, 0),
        });
    return layout;
}

Frm4::Frm4(Forms &forms) : Form(forms, Design()) {}

void Frm4::Click(std::string_view control)
{
    if (control == "CmdPro2")
        CmdPro2_Click();
}

void Frm4::CmdPro2_Click()
{
    // This comes before the first box, so both the announcement and the reaction have the main
    // window behind them.
    SwitchWindow(*this, forms_.frm1);
    // Leaving here skips the reaction altogether, with the main window already in place of the
    // card.
    if (Platform().ShowMessage(kSecondGroup, dialogue::MessageStyle::OkInformation,
                               dialogue::texts::kWalkthroughCaption)
        != dialogue::MessageAnswer::Ok)
        return;
    if (dialogue::ReactionStep(Platform(), kDiphenylamine) == dialogue::MessageAnswer::Ok)
        SwitchWindow(forms_.frm1, forms_.frm5);
}

} // namespace windows
