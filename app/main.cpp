// Start-up: the main window Frm1, centred, and the event loop until the
// student confirms leaving. Nothing is read at start: no command line,
// setting or file.
#include "app/DisplayCheck.h"
#include "app/QtSetup.h"
#include "platform/qt/QtPlatform.h"
#include "windows/Forms.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    app::PrepareQt();
    if (const std::string why = app::WhyNoDisplay(); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    QApplication application(argc, argv);
    app::LoadButtonTranslations(application);
    app::IdentifyToDesktop();
    // Windows are hidden, never closed, while the walkthrough goes on; the
    // program ends only through a confirmed exit.
    QApplication::setQuitOnLastWindowClosed(false);

    qtplatform::QtPlatform platform;
    windows::Forms forms(platform);
    forms.Start();
    return QApplication::exec();
}
