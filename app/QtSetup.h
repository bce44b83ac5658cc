#pragma once

class QApplication;

namespace app {

// What must be settled before the QApplication exists: the X11 platform under
// Wayland (windows can be placed only there) and pixels that stay screen
// pixels on 120-DPI screens.
void PrepareQt();

// Message-box buttons in the language of the system, from Qt's own
// translations.
void LoadButtonTranslations(QApplication &application);

// How the desktop knows the program: the id of its desktop entry, by which
// docks and task bars match its windows to the menu entry, and the icon every
// window and box carries in its title bar and task bar. The icon is embedded,
// so it shows also where no icon theme holds it.
void IdentifyToDesktop();

} // namespace app
