// The message boxes through which the walkthrough speaks to the student.
//
// Every instruction, question, error and result is one modal box with a fixed
// text, caption and style; the button the student picks is the only thing that
// steers the walkthrough. The codes below are the standard Windows message-box
// flag and answer values, which the program's scripts compare with directly.
#pragma once

#include <QString>

#include <cstdint>

namespace dialogue {

// Buttons plus icon, as the sum of the two standard flag values.
enum class MessageStyle : std::uint8_t {
    OkError = 16,            // OK, error icon
    YesNoCancelQuestion = 35, // Yes, No, Cancel, question icon
    YesNoQuestion = 36,      // Yes, No, question icon; cannot be dismissed otherwise
    OkInformation = 64,      // OK, information icon
};

// The button that closed a box.
enum class MessageAnswer : std::uint8_t {
    Ok = 1,
    Cancel = 2,
    Yes = 6,
    No = 7,
};

// Whatever shows the boxes: the real Qt boxes in the program, a scripted
// stand-in in the tests.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows one modal box and blocks until it is answered. Text and caption
    // are shown exactly as given, blanks included.
    virtual MessageAnswer ShowMessage(const QString &text, MessageStyle style,
                                      const QString &caption) = 0;
};

} // namespace dialogue
