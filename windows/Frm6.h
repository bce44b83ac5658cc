#pragma once

#include "windows/Form.h"

namespace windows {

// The potassium bromide card; "Продолжить" names ammonium chloride as the tube left.
class Frm6 final : public Form {
public:
    explicit Frm6(Forms &forms);
    static const platform::WindowLayout &Design();

private:
    void Click(std::string_view control) override;
    void CmdPro4_Click();
};

} // namespace windows
