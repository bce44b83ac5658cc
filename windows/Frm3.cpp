/*
 * Shows the orthophosphate card and closes the first group of tubes. No reaction is needed here:
 * carbonate and orthophosphate are already named, so the third tube of the group follows by
 * elimination and a single message box announces it.
 */
#include "windows/Frm3.h"

#include "dialogue/Texts.h"
#include "windows/Forms.h"
#include "windows/Frame.h"
#include "windows/InformationWindow.h"

namespace windows {

namespace {

// Two blanks after "в" and on each side of the dash belong to the text.
const QString kSodiumSulfate = QStringLiteral(" Вещество в  оставшейся пробирке  -  сульфат натрия ");

} // namespace

const platform::WindowLayout &Frm3::Design()
{
    // The button takes tab position 0 although it is listed after the picture, so it has the focus
    // when the window opens.
    static const platform::WindowLayout layout = information::Window(
        "Frm3", 9045, 7050,
        {
            information::CardBox("Pic3", 1080, 720, 6855, 4935, 1, ":/pictures/card_k3po4.jpg",
                                 "Ортофосфат калия K3PO4: бесцветные ромбические кристаллы, "
                                 "температура плавления 1340 °C, плотность 2,56 г/см³; "
                                 "растворим в горячей воде; получают из ортофосфорной кислоты "
                                 "и гидроксида калия"),
            information::ContinueButton("CmdPro1", 240, 6240, 2175, 615, 0),
        });
    return layout;
}

Frm3::Frm3(Forms &forms) : Form(forms, Design()) {}

void Frm3::Click(std::string_view control)
{
    if (control == "CmdPro1")
        CmdPro1_Click();
}

void Frm3::CmdPro1_Click()
{
    SwitchWindow(*this, forms_.frm1);
    // The next card opens only on Ok; otherwise the main window is left showing.
    if (Platform().ShowMessage(kSodiumSulfate, dialogue::MessageStyle::OkInformation,
                               dialogue::texts::kWalkthroughCaption)
        == dialogue::MessageAnswer::Ok)
        SwitchWindow(forms_.frm1, forms_.frm4);
}

} // namespace windows
