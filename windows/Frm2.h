#pragma once

#include "windows/Form.h"

namespace windows {

// The potassium carbonate card; "Продолжить" runs the magnesia-mixture step.
class Frm2 final : public Form {
public:
    explicit Frm2(Forms &forms);
    static const platform::WindowLayout &Design();

private:
    void Click(std::string_view control) override;
    void CmdPro_Click();
};

} // namespace windows
