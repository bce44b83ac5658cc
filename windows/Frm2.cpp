/*
 * Shows the potassium carbonate card and, from its button, runs the next reaction over the main
 * window. The card gives way to the main window first, and only an Ok from the step replaces that
 * with the orthophosphate card.
 */
#include "windows/Frm2.h"

#include "dialogue/ReactionStep.h"
#include "windows/Forms.h"
#include "windows/Frame.h"
#include "windows/InformationWindow.h"

namespace windows {

namespace {

const dialogue::ReactionTexts kMagnesiaMixture{
    QStringLiteral(" Определим вещества в оставшихся пробирках. Для этого добавим в эти "
                   "пробирки магнезиальную смесь"),
    QStringLiteral(" В одной из пробирок выпал осадок белого цвета ? "),
    QStringLiteral("В этой пробирке ортофосфат калия"),
};

} // namespace

const platform::WindowLayout &Frm2::Design()
{
    static const platform::WindowLayout layout = information::Window(
        "Frm2", 9195, 7155,
        {
            information::ContinueButton("CmdPro", 240, 6480, 2055, 495, 0),
            information::CardBox("Pic2", 1920, 480, 5175, 5295, 1, ":/pictures/card_k2co3.jpg",
                                 "Карбонат калия K2CO3, поташ: белый порошок, хорошо растворим "
                                 "в воде; содержится в золе растений; применяется для получения "
                                 "жидкого мыла, тугоплавкого оптического стекла и пигментов"),
        });
    return layout;
}

// Design() is static, so it can be called here before the Form base has been built.
Frm2::Frm2(Forms &forms) : Form(forms, Design()) {}

void Frm2::Click(std::string_view control)
{
    if (control == "CmdPro")
        CmdPro_Click();
}

void Frm2::CmdPro_Click()
{
    SwitchWindow(*this, forms_.frm1);
    // On any other answer the main window stays, and its start button begins the walkthrough from
    // the top.
    if (dialogue::ReactionStep(Platform(), kMagnesiaMixture) == dialogue::MessageAnswer::Ok)
        SwitchWindow(forms_.frm1, forms_.frm3);
}

} // namespace windows
