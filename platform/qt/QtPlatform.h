#pragma once

#include "platform/Platform.h"
#include "platform/qt/Twips.h"

#include <QMargins>
#include <QPoint>

#include <memory>
#include <optional>
#include <vector>

namespace qtplatform {

class FormWidget;

// The program's windowing platform on Qt Widgets. Geometry is converted at
// the twips per pixel of the primary screen (or of the test's choosing).
class QtPlatform final : public platform::Platform {
public:
    QtPlatform();
    explicit QtPlatform(const Twips &twips);
    ~QtPlatform() override;

    platform::WindowId CreateWindow(const platform::WindowLayout &layout,
                                    platform::WindowEvents &events) override;
    void ShowWindow(platform::WindowId window) override;
    void HideWindow(platform::WindowId window) override;
    float OuterWidth(platform::WindowId window) override;
    float OuterHeight(platform::WindowId window) override;
    float ScreenWidth() override;
    float ScreenHeight() override;
    void MoveWindow(platform::WindowId window, float left, float top) override;
    dialogue::MessageAnswer ShowMessage(const QString &text, dialogue::MessageStyle style,
                                        const QString &caption) override;
    void EndProgram() override;

    FormWidget &Widget(platform::WindowId window) const;
    const Twips &Scale() const { return twips_; }

private:
    // The window's frame in screen pixels: as the window manager puts it
    // now, or as it announced it before the first show.
    QMargins FrameOf(const FormWidget &widget) const;

    struct Window {
        std::unique_ptr<FormWidget> widget;
        // Where the client area goes, in screen pixels, once the window is
        // shown, when Qt's pixels cannot say it exactly.
        std::optional<QPoint> screenPlace;
    };
    Window &At(platform::WindowId window);
    const Window &At(platform::WindowId window) const;

    Twips twips_;
    std::vector<Window> windows_;
};

} // namespace qtplatform
