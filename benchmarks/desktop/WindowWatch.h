#pragma once

// What the X server tells about the top-level windows of one session, each
// event stamped with the monotonic clock as it is read:
//
// - every window created on the root is followed (StructureNotify) and gets
//   a DAMAGE object at once, so that no drawing into it goes unseen;
// - a window that the window manager reparents into a frame is a client
//   window; it becomes viewable when both it and its frame are mapped;
// - its first paint is the first damage to it after it became viewable
//   (Qt's windows have no background, so the server itself draws nothing
//   into them: the first damage is the program's own first flush);
// - _NET_ACTIVE_WINDOW on the root says which client has the focus.
//
// Only one-way requests are made while events are read, so no event waits
// behind a round trip for its time stamp.

#include <xcb/xcb.h>

#include <functional>
#include <map>
#include <vector>

namespace bench {

// Milliseconds on the monotonic clock.
double NowMs();

struct Client {
    xcb_window_t frame = XCB_WINDOW_NONE;
    bool mapped = false;
    bool viewable = false;
    bool everViewable = false;
    bool fresh = false; // viewable now for the first time in its life
    double viewableAt = -1;
    double paintedAt = -1; // first damage since viewableAt
};

class WindowWatch {
public:
    // Connects to $DISPLAY; throws std::runtime_error on failure. With trace,
    // every event that counts is written to standard error as it is read.
    explicit WindowWatch(bool trace = false);
    ~WindowWatch();
    WindowWatch(const WindowWatch &) = delete;
    WindowWatch &operator=(const WindowWatch &) = delete;

    // Reads every event that comes within timeoutMs (at least one wait).
    void Pump(double timeoutMs);
    // Pumps until condition() holds (true) or the deadline passes (false).
    bool WaitUntil(const std::function<bool()> &condition, double deadlineMs);

    // Presses and releases the key of that keysym through XTEST; gives the
    // time just before the press was sent.
    double PressKey(uint32_t keysym);

    const std::map<xcb_window_t, Client> &Clients() const { return clients_; }
    // The client window the window manager marks active, or none.
    xcb_window_t ActiveWindow();
    // When any followed window was last drawn into (frames included).
    double LastDamageAt() const { return lastDamageAt_; }
    // Windows still followed: those not yet destroyed.
    std::size_t FollowedCount() const { return followed_.size(); }

private:
    void Handle(const xcb_generic_event_t *event, double now);
    void Follow(xcb_window_t window);
    void UpdateViewable(xcb_window_t client, double now);
    void Trace(double now, const char *what, xcb_window_t window, const char *more = "") const;
    xcb_atom_t Atom(const char *name);
    xcb_keycode_t KeycodeOf(uint32_t keysym);

    const bool trace_;
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t activeAtom_ = XCB_ATOM_NONE;
    uint8_t damageEvent_ = 0;
    std::map<xcb_window_t, uint32_t> followed_; // window -> its damage object
    std::map<xcb_window_t, bool> mapped_;       // every followed window
    std::map<xcb_window_t, Client> clients_;
    std::vector<uint32_t> keysyms_;
    uint8_t minKeycode_ = 0;
    uint8_t keysymsPerKeycode_ = 0;
    double lastDamageAt_ = -1;
    bool activeKnown_ = false;
    xcb_window_t active_ = XCB_WINDOW_NONE;
};

} // namespace bench
