#pragma once

#include "windows/Form.h"

namespace windows {

// The sodium sulfate card; "Продолжить" turns to the second group and runs the
// diphenylamine step.
class Frm4 final : public Form {
public:
    explicit Frm4(Forms &forms);
    static const platform::WindowLayout &Design();

private:
    void Click(std::string_view control) override;
    void CmdPro2_Click();
};

} // namespace windows
