/*
 * Leads the student through one reaction in blocking boxes: instruction, question, result. An
 * error box follows each No, and then the question is asked again.
 */
#include "dialogue/ReactionStep.h"

#include "dialogue/Texts.h"

namespace dialogue {

MessageAnswer ReactionStep(MessageBoxes &boxes, const ReactionTexts &texts)
{
    MessageAnswer answer = boxes.ShowMessage(texts.instruction, MessageStyle::OkInformation,
                                             texts::kWalkthroughCaption);
    if (answer != MessageAnswer::Ok)
        return answer;

    // Only No is refused; anything else counts as the expected observation.
    while (boxes.ShowMessage(texts.question, MessageStyle::YesNoQuestion,
                             texts::kWalkthroughCaption)
           == MessageAnswer::No) {
        answer = boxes.ShowMessage(texts::kWrongReaction, MessageStyle::OkError,
                                   texts::kErrorCaption);
        if (answer != MessageAnswer::Ok)
            return answer;
    }

    // The caller gets Ok only when the step has run to its end; each earlier return hands back
    // some other answer.
    return boxes.ShowMessage(texts.result, MessageStyle::OkInformation,
                             texts::kWalkthroughCaption);
}

} // namespace dialogue
