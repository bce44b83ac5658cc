// A stand-in for the windowing platform that runs the window scripts without a
// display. Boxes are answered from a script, strictly: a box when no answer is
// left, or an answer the box does not offer, fails the test at once (by
// throwing out of the script), and so does showing a window while another is
// still visible; answers left over fail it at the end. Every box is recorded with the windows that were visible while it was up, so a test
// compares whole transcripts.
#pragma once

#include "platform/Platform.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <stdexcept>
#include <vector>

namespace scripted {

using dialogue::MessageAnswer;
using dialogue::MessageStyle;

struct Box {
    QString caption;
    QString text;
    MessageStyle style;
    QStringList visible; // windows visible while the box was up, by name
    bool operator==(const Box &) const = default;
};

// What goes wrong in a script: thrown so that a loop that would otherwise
// wait for an answer forever stops at once.
struct ScriptFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Window {
    const platform::WindowLayout *layout;
    platform::WindowEvents *events;
    bool visible = false;
    float left = 0; // outer position in twips; the platform's own place at first
    float top = 0;
    int moves = 0;
};

class ScriptedPlatform final : public platform::Platform {
public:
    // A 1280 x 1024 screen at 15 twips per pixel, and a frame of 4 pixels on
    // each side under a 20-pixel title bar.
    float screenWidth = 19200;
    float screenHeight = 15360;
    float frameSide = 60;
    float frameTitle = 300;

    void Answer(std::initializer_list<MessageAnswer> answers);
    void Answer(MessageAnswer answer, int times = 1);

    // Presses a button or the title-bar close of a visible window.
    void Press(const char *window, const char *control);
    void CloseFromTitleBar(const char *window);

    QStringList Visible() const;
    const Window *Find(const char *name) const;
    int Created() const { return static_cast<int>(windows_.size()); }
    bool Ended() const { return ended_; }
    int AnswersLeft() const { return static_cast<int>(answers_.size()); }
    // The boxes shown since the last call.
    std::vector<Box> TakeTranscript();

    platform::WindowId CreateWindow(const platform::WindowLayout &layout,
                                    platform::WindowEvents &events) override;
    void ShowWindow(platform::WindowId window) override;
    void HideWindow(platform::WindowId window) override;
    float OuterWidth(platform::WindowId window) override;
    float OuterHeight(platform::WindowId window) override;
    float ScreenWidth() override { return screenWidth; }
    float ScreenHeight() override { return screenHeight; }
    void MoveWindow(platform::WindowId window, float left, float top) override;
    MessageAnswer ShowMessage(const QString &text, MessageStyle style,
                              const QString &caption) override;
    void EndProgram() override;

private:
    Window &Visible(const char *name);
    void RequireRunning() const;

    std::vector<Window> windows_;
    std::deque<MessageAnswer> answers_;
    std::vector<Box> transcript_;
    bool ended_ = false;
};

} // namespace scripted
