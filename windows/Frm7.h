#pragma once

#include "windows/Form.h"

namespace windows {

// The ammonium chloride card; "Продолжить" asks for the summing-up, refusing No,
// and opens the final window.
class Frm7 final : public Form {
public:
    explicit Frm7(Forms &forms);
    static const platform::WindowLayout &Design();

private:
    void Click(std::string_view control) override;
    void CmdPro5_Click();
};

} // namespace windows
