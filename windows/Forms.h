#pragma once

#include "platform/Platform.h"
#include "windows/Frm1.h"
#include "windows/Frm2.h"
#include "windows/Frm3.h"
#include "windows/Frm4.h"
#include "windows/Frm5.h"
#include "windows/Frm6.h"
#include "windows/Frm7.h"
#include "windows/Frm8.h"

namespace windows {

// The one instance of each window class. The classes are cheap; a window
// itself is created on the platform only when it is first shown.
class Forms {
public:
    explicit Forms(platform::Platform &platform);

    // Starts the program: shows the main window, centred.
    void Start();

    platform::Platform &platform;
    Frm1 frm1;
    Frm2 frm2;
    Frm3 frm3;
    Frm4 frm4;
    Frm5 frm5;
    Frm6 frm6;
    Frm7 frm7;
    Frm8 frm8;
};

} // namespace windows
