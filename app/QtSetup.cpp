#include "app/QtSetup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

void PrepareQt()
{
    // A Wayland client cannot place its own windows; XWayland can. A platform
    // the user chose is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")
        && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // Qt would turn 120 DPI into a scale of 1.25 over 96 logical DPI; rounding
    // the scale down keeps one Qt pixel one screen pixel there, so twips per
    // pixel is 1440 over the screen's DPI and a picture at its own size shows
    // its own pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

void LoadButtonTranslations(QApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void IdentifyToDesktop()
{
    // The same id names the installed desktop entry, metainfo and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.tubalon.Tubalon"));
    QIcon icon;
    for (const int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tubalon_%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

} // namespace app
