#pragma once

#include "dialogue/Message.h"

namespace dialogue {

// The three texts of one observation step, given by the window that runs it.
struct ReactionTexts {
    QString instruction; // what to add to the tubes
    QString question;    // what the student should have seen (Yes/No)
    QString result;      // the substance found
};

// Runs one observation step: the instruction, then the question until it is
// answered Yes (every No is refused with an error box and asked again), then
// the result. Returns the answer of the last box shown; the caller moves on
// only when that is OK.
MessageAnswer ReactionStep(MessageBoxes &boxes, const ReactionTexts &texts);

} // namespace dialogue
