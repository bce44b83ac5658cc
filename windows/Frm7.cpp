#include "windows/Frm7.h"

#include "dialogue/Texts.h"
#include "windows/Forms.h"
#include "windows/Frame.h"
#include "windows/InformationWindow.h"

namespace windows {

using dialogue::MessageAnswer;
using dialogue::MessageStyle;

namespace {

const QString kSumUpQuestion = QStringLiteral("Вы желаете подвести итоги работы ?");
const QString kWorkNotFinished = QStringLiteral("Работа не завершена!!!");

} // namespace

const platform::WindowLayout &Frm7::Design()
{
    // The picture box is first in the tab order, so it has the focus when the
    // window opens.
    static const platform::WindowLayout layout = information::Window(
        "Frm7", 9720, 7590,
        {
            information::CardBox("Pic7", 1920, 240, 5895, 6255, 0, ":/pictures/card_nh4cl.jpg",
                                 "Хлорид аммония NH4Cl, нашатырь: бесцветные кристаллы, хорошо "
                                 "растворим в воде, растворы имеют слабокислую реакцию, хорошо "
                                 "растворим в жидком аммиаке; получают как побочный продукт "
                                 "аммиачного способа производства соды; применяется в сухих "
                                 "гальванических элементах, при пайке и лужении, в медицине"),
            information::ContinueButton("CmdPro5", 240, 6720, 2775, 735, 1),
        });
    return layout;
}

Frm7::Frm7(Forms &forms) : Form(forms, Design()) {}

void Frm7::Click(std::string_view control)
{
    if (control == "CmdPro5")
        CmdPro5_Click();
}

void Frm7::CmdPro5_Click()
{
    SwitchWindow(*this, forms_.frm1);
    // No is refused as often as it is given; however the error box is
    // closed, the question comes back.
    while (Platform().ShowMessage(kSumUpQuestion, MessageStyle::YesNoQuestion,
                                  dialogue::texts::kWalkthroughCaption)
           == MessageAnswer::No)
        Platform().ShowMessage(kWorkNotFinished, MessageStyle::OkError,
                               dialogue::texts::kErrorCaption);
    SwitchWindow(forms_.frm1, forms_.frm8);
}

} // namespace windows
