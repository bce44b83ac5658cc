#pragma once

#include "windows/Form.h"

namespace windows {

// The final check window: the six tubes labelled with their substances, and
// "Завершить", which ends the program on confirmation. Nothing leads back.
class Frm8 final : public Form {
public:
    explicit Frm8(Forms &forms);
    static const platform::WindowLayout &Design();

private:
    void Click(std::string_view control) override;
    QString LeavingQuestion() const override;
    void CmdZav_Click();
};

} // namespace windows
