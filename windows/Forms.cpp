/*
 * Builds the eight windows around one platform reference and opens the first.
 */
#include "windows/Forms.h"

namespace windows {

Forms::Forms(platform::Platform &platform)
    : platform(platform), frm1(*this), frm2(*this), frm3(*this), frm4(*this), frm5(*this),
      frm6(*this), frm7(*this), frm8(*this)
{
}

void Forms::Start()
{
    frm1.Show();
}

} // namespace windows
