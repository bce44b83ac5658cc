#pragma once

#include "windows/Form.h"

#include <cstdint>

namespace windows {

// The main window: the task, the picture of the six numbered tubes, "Начать"
// and "Выход". It starts the identification and is the stage of every later
// dialogue.
class Frm1 final : public Form {
public:
    explicit Frm1(Forms &forms);
    static const platform::WindowLayout &Design();

private:
    void Click(std::string_view control) override;
    void CmndNach_Click();
    void CmdExit_Click();

    // Each box's answer, tested as soon as it is given.
    std::uint8_t answer_ = 0;
};

} // namespace windows
