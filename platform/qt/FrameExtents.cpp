#include "platform/qt/FrameExtents.h"

#include "platform/qt/X11Session.h"

#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace qtplatform {

namespace {

// A window manager answers within milliseconds; this only bounds the wait
// where one says it answers and then does not.
constexpr int kWaitMilliseconds = 500;
// Between two looks at the answer: short at first, since the window manager
// usually needs well under a millisecond, then longer.
constexpr unsigned long kFirstPauseMicroseconds = 50;
constexpr unsigned long kLongestPauseMicroseconds = 1000;

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, FreeReply>;

// Whether the running window manager says it answers frame-extent requests
// (without one, waiting would only run out the bound). Asked along with the
// first request and read with its answer, once per run.
struct WindowManagerSupport {
    std::optional<xcb_get_property_cookie_t> asked;
    std::optional<bool> answers;
};

WindowManagerSupport &Support()
{
    static WindowManagerSupport support;
    return support;
}

void AskSupport(const X11Session &x11)
{
    WindowManagerSupport &support = Support();
    if (!support.answers && !support.asked)
        support.asked = xcb_get_property(x11.connection, 0, x11.root, x11.supported,
                                         XCB_ATOM_ATOM, 0, 4096);
}

bool WindowManagerAnswers(const X11Session &x11)
{
    WindowManagerSupport &support = Support();
    if (!support.answers) {
        PropertyReply reply(xcb_get_property_reply(x11.connection, *support.asked, nullptr));
        support.asked.reset();
        bool found = false;
        if (reply && reply->format == 32) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
            const int count = xcb_get_property_value_length(reply.get()) / 4;
            found = std::find(atoms, atoms + count, x11.requestFrameExtents) != atoms + count;
        }
        support.answers = found;
    }
    return *support.answers;
}

std::optional<QMargins> ReadFrameExtents(const X11Session &x11, xcb_window_t window)
{
    PropertyReply reply(xcb_get_property_reply(
        x11.connection,
        xcb_get_property(x11.connection, 0, window, x11.frameExtents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
                    static_cast<int>(values[1]), static_cast<int>(values[3]));
}

} // namespace

FrameQuery::FrameQuery(QWidget &window)
{
    const X11Session *x11 = X11();
    if (!x11)
        return;
    window_ = static_cast<xcb_window_t>(window.winId());
    AskSupport(*x11);

    // Sent whether or not the window manager will answer: where it does
    // not, nobody reads the message.
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_;
    message.type = x11->requestFrameExtents;
    xcb_send_event(x11->connection, 0, x11->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x11->connection);
}

std::optional<QMargins> FrameQuery::Answer()
{
    const X11Session *x11 = X11();
    if (!window_ || !x11 || !WindowManagerAnswers(*x11))
        return std::nullopt;
    QElapsedTimer waited;
    waited.start();
    for (unsigned long pause = kFirstPauseMicroseconds;;
         pause = std::min(pause * 2, kLongestPauseMicroseconds)) {
        if (auto margins = ReadFrameExtents(*x11, window_))
            return margins;
        if (waited.elapsed() >= kWaitMilliseconds)
            return std::nullopt;
        QThread::usleep(pause);
    }
}

std::optional<QMargins> CurrentFrameExtents(const QWidget &window)
{
    const X11Session *x11 = X11();
    if (!x11 || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    return ReadFrameExtents(*x11, static_cast<xcb_window_t>(window.internalWinId()));
}

} // namespace qtplatform
