/*
 * Keeps the windows in a list whose index is the WindowId, along with a queue of answers and a
 * record of boxes, and throws ScriptFault when a script breaks the expected order. A test queues
 * its answers first and then calls Press or CloseFromTitleBar; the window's handler runs inside
 * that call and comes back through CreateWindow, MoveWindow, ShowWindow and ShowMessage.
 * ShowMessage takes one answer from the front of the queue and returns at once. After EndProgram,
 * calls that drive the program throw, while Find, the public Visible and TakeTranscript still
 * serve the final checks.
 */
#include "ScriptedPlatform.h"

namespace scripted {

namespace {

bool Offers(MessageStyle style, MessageAnswer answer)
{
    switch (style) {
    case MessageStyle::OkError:
    case MessageStyle::OkInformation:
        return answer == MessageAnswer::Ok;
    case MessageStyle::YesNoCancelQuestion:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No
               || answer == MessageAnswer::Cancel;
    case MessageStyle::YesNoQuestion:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    }
    // Reached only by a value outside the enumerators above, so an unknown style offers no answer.
    return false;
}

} // namespace

void ScriptedPlatform::Answer(std::initializer_list<MessageAnswer> answers)
{
    // Appends, so answers queued by several calls are used in the order of the calls.
    answers_.insert(answers_.end(), answers);
}

void ScriptedPlatform::Answer(MessageAnswer answer, int times)
{
    answers_.insert(answers_.end(), static_cast<std::size_t>(times), answer);
}

void ScriptedPlatform::RequireRunning() const
{
    if (ended_)
        throw ScriptFault("the program has already ended");
}

Window &ScriptedPlatform::Visible(const char *name)
{
    // Checked before the lookup, so a press after the end is reported as that and not as a hidden
    // window.
    RequireRunning();
    for (Window &window : windows_)
        if (QLatin1StringView(window.layout->name) == QLatin1StringView(name)) {
            if (!window.visible)
                throw ScriptFault(std::string(name) + " is not visible");
            return window;
        }
    throw ScriptFault(std::string(name) + " was never created");
}

void ScriptedPlatform::Press(const char *window, const char *control)
{
    Visible(window).events->Click(control);
}

void ScriptedPlatform::CloseFromTitleBar(const char *window)
{
    Visible(window).events->CloseRequested();
}

QStringList ScriptedPlatform::Visible() const
{
    QStringList names;
    for (const Window &window : windows_)
        if (window.visible)
            names << QString::fromUtf8(window.layout->name);
    return names;
}

const Window *ScriptedPlatform::Find(const char *name) const
{
    for (const Window &window : windows_)
        if (QLatin1StringView(window.layout->name) == QLatin1StringView(name))
            return &window;
    return nullptr;
}

std::vector<Box> ScriptedPlatform::TakeTranscript()
{
    return std::exchange(transcript_, {});
}

platform::WindowId ScriptedPlatform::CreateWindow(const platform::WindowLayout &layout,
                                                  platform::WindowEvents &events)
{
    RequireRunning();
    if (Find(layout.name))
        throw ScriptFault(std::string(layout.name) + " created twice");
    // Ids stay valid because windows are not removed, but growing the vector can move its entries,
    // so a pointer from Find holds only until the next creation. The layout and events are kept by
    // address and must outlive their use here.
    windows_.push_back({&layout, &events});
    return static_cast<platform::WindowId>(windows_.size() - 1);
}

void ScriptedPlatform::ShowWindow(platform::WindowId window)
{
    RequireRunning();
    Window &shown = windows_.at(static_cast<std::size_t>(window));
    // Every window's Load centres it before it is first seen.
    if (shown.moves == 0)
        throw ScriptFault(std::string(shown.layout->name) + " shown before it was centred");
    // One window at a time: a switch hides the window it leaves first.
    for (const Window &other : windows_)
        if (other.visible && &other != &shown)
            throw ScriptFault(std::string(shown.layout->name) + " shown while "
                              + other.layout->name + " is still visible");
    shown.visible = true;
}

void ScriptedPlatform::HideWindow(platform::WindowId window)
{
    RequireRunning();
    windows_.at(static_cast<std::size_t>(window)).visible = false;
}

float ScriptedPlatform::OuterWidth(platform::WindowId window)
{
    // The frame stands on both sides: with the default frame a layout 9000 twips wide measures
    // 9120 outside.
    return static_cast<float>(windows_.at(static_cast<std::size_t>(window)).layout->width)
           + 2 * frameSide;
}

float ScriptedPlatform::OuterHeight(platform::WindowId window)
{
    // The title bar lies above and one frame width below: 6000 becomes 6360.
    return static_cast<float>(windows_.at(static_cast<std::size_t>(window)).layout->height)
           + frameTitle + frameSide;
}

void ScriptedPlatform::MoveWindow(platform::WindowId window, float left, float top)
{
    RequireRunning();
    Window &moved = windows_.at(static_cast<std::size_t>(window));
    moved.left = left;
    moved.top = top;
    ++moved.moves;
}

MessageAnswer ScriptedPlatform::ShowMessage(const QString &text, MessageStyle style,
                                            const QString &caption)
{
    RequireRunning();
    // Recorded before an answer is looked for, so a box that faults is still in the transcript.
    transcript_.push_back({caption, text, style, Visible()});
    if (answers_.empty())
        throw ScriptFault("unexpected box: " + text.toStdString());
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    if (!Offers(style, answer))
        throw ScriptFault("the box does not offer that answer: " + text.toStdString());
    return answer;
}

void ScriptedPlatform::EndProgram()
{
    RequireRunning();
    for (Window &window : windows_)
        window.visible = false;
    ended_ = true;
}

} // namespace scripted
