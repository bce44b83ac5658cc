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

} // namespace app
