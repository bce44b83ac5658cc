#pragma once

#include <string>

namespace app {

// Whether the program can reach a graphical desktop, asked before Qt starts:
// Qt would abort (and leave a core file) where it cannot open the display,
// with advice to reinstall that sends the user the wrong way. Gives the
// line to tell the user, or nothing when the display opens (or the user
// chose another Qt platform, which Qt then checks itself).
std::string WhyNoDisplay();

} // namespace app
