#pragma once

#include "windows/Form.h"

namespace windows {

// The potassium orthophosphate card; "Продолжить" names sodium sulfate as the
// tube left in the first group.
class Frm3 final : public Form {
public:
    explicit Frm3(Forms &forms);
    static const platform::WindowLayout &Design();

private:
    void Click(std::string_view control) override;
    void CmdPro1_Click();
};

} // namespace windows
