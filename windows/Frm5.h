#pragma once

#include "windows/Form.h"

namespace windows {

// The sodium nitrate card; "Продолжить" runs the chlorine-water step.
class Frm5 final : public Form {
public:
    explicit Frm5(Forms &forms);
    static const platform::WindowLayout &Design();

private:
    void Click(std::string_view control) override;
    void CmdPro3_Click();
};

} // namespace windows
