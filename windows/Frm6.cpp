/*
 * Shows the potassium bromide card and names the sixth and last tube. With five substances already
 * found, ammonium chloride is left over, so one message box takes the place of a reaction step.
 * Its Ok opens the ammonium chloride card.
 */
#include "windows/Frm6.h"

#include "dialogue/Texts.h"
#include "windows/Forms.h"
#include "windows/Frame.h"
#include "windows/InformationWindow.h"

namespace windows {

namespace {

const QString kAmmoniumChloride = QStringLiteral(" В оставшейся пробирке находится хлорид аммония");

} // namespace

const platform::WindowLayout &Frm6::Design()
{
    // The picture box comes first in the window, then the button.
    static const platform::WindowLayout layout = information::Window(
        "Frm6", 9540, 7140,
        {
            information::CardBox("Pic6", 720, 1200, 8055, 4095, 1, ":/pictures/card_kbr.jpg",
                                 "Бромид калия KBr: бесцветные кристаллы, хорошо растворим в "
                                 "воде; получают взаимодействием водных растворов поташа и "
                                 "бромида железа(II, III); применяется в производстве "
                                 "светочувствительных фотоматериалов, как оптический материал "
                                 "в инфракрасной технике и в медицине"),
            information::ContinueButton("CmdPro4", 360, 6360, 2295, 615, 0),
        });
    return layout;
}

// The layout reference passed on here stays valid because Design() returns a function-local
// static.
Frm6::Frm6(Forms &forms) : Form(forms, Design()) {}

void Frm6::Click(std::string_view control)
{
    if (control == "CmdPro4")
        CmdPro4_Click();
}

void Frm6::CmdPro4_Click()
{
    // Hides the card before the box appears, so the student sees the numbered tubes while reading
    // which one is left.
    SwitchWindow(*this, forms_.frm1);
    if (Platform().ShowMessage(kAmmoniumChloride, dialogue::MessageStyle::OkInformation,
                               dialogue::texts::kWalkthroughCaption)
        == dialogue::MessageAnswer::Ok)
        SwitchWindow(forms_.frm1, forms_.frm7);
}

} // namespace windows
