/*
 * Turns the X event stream of one connection into a table of client windows and the times they
 * became viewable and were painted. The constructor selects root events; after that the table
 * changes only while Pump runs, which stamps events and passes them to Handle, and Handle leaves
 * viewability to UpdateViewable. WaitUntil repeats Pump until a condition holds. ActiveWindow
 * keeps the server's answer until Handle sees the root property change.
 */
#include "WindowWatch.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// xcb replies are allocated with malloc and belong to the caller. A null reply gives an empty
// pointer, and an unused result frees its reply at the end of the statement.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply *reply)
{
    return {reply, &std::free};
}

} // namespace

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, 2 s and 500000 ns give 2000.5.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

WindowWatch::WindowWatch(bool trace) : trace_(trace)
{
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even when it fails, so only this test shows the failure.
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot connect to the X server of $DISPLAY");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // The screen number is an index into the server's list: for display :0.1 the loop steps once.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    root_ = screens.data->root;

    // These replies stay in xcb's own cache and must not be freed, hence no Owned.
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present)
        throw std::runtime_error("the X server lacks the DAMAGE or the XTEST extension");
    // The server assigns extension event codes at run time, so Handle compares this one before its
    // switch on the fixed codes.
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The server answers damage requests only once the version is agreed.
    Owned(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    Owned(xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2),
                                     nullptr));

    activeAtom_ = Atom("_NET_ACTIVE_WINDOW");
    // The first mask reports windows created on the root, the second the change of active window.
    // Windows created before this request are not followed.
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootEvents);

    const xcb_setup_t *setup = xcb_get_setup(connection_);
    minKeycode_ = setup->min_keycode;
    auto mapping = Owned(xcb_get_keyboard_mapping_reply(
        connection_,
        xcb_get_keyboard_mapping(connection_, setup->min_keycode,
                                 static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1)),
        nullptr));
    if (!mapping)
        throw std::runtime_error("cannot read the keyboard mapping");
    keysymsPerKeycode_ = mapping->keysyms_per_keycode;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    // Copied because the array lies inside the reply, which is freed when the constructor returns.
    keysyms_.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    xcb_flush(connection_);
}

WindowWatch::~WindowWatch()
{
    xcb_disconnect(connection_);
}

xcb_atom_t WindowWatch::Atom(const char *name)
{
    auto reply = Owned(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_keycode_t WindowWatch::KeycodeOf(uint32_t keysym)
{
    for (std::size_t i = 0; i < keysyms_.size(); ++i) {
        // The table holds keysymsPerKeycode_ entries for each keycode from minKeycode_ up. With 7
        // per key and a minimum of 8, index 197 is keycode 8 + 28 = 36.
        if (keysyms_[i] == keysym)
            return static_cast<xcb_keycode_t>(minKeycode_ + i / keysymsPerKeycode_);
    }
    throw std::runtime_error("no key gives keysym " + std::to_string(keysym));
}

void WindowWatch::Follow(xcb_window_t window)
{
    if (followed_.count(window))
        return;
    // Selected on the window itself, so its events still come once it sits inside a frame and is
    // no longer a child of the root.
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
    // The raw level reports every drawing. Other levels hold back reports on areas already damaged
    // until the damage is subtracted, which is not done here.
    xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // Unflushed, the requests would wait in the buffer while the window was already being drawn.
    xcb_flush(connection_);
    followed_[window] = damage;
    mapped_[window] = false;
}

void WindowWatch::Trace(double now, const char *what, xcb_window_t window,
                        const char *more) const
{
    if (trace_)
        std::fprintf(stderr, "%12.3f %-10s %#010x %s\n", now, what, window, more);
}

void WindowWatch::UpdateViewable(xcb_window_t window, double now)
{
    auto found = clients_.find(window);
    if (found == clients_.end())
        return;
    Client &client = found->second;
    const bool viewable = mapped_[window] && client.frame != XCB_WINDOW_NONE
                          && mapped_[client.frame];
    // Only the step from hidden to viewable restarts the times, so repeated events do no harm. A
    // window shown again loses its old paint time and is no longer fresh.
    if (viewable && !client.viewable) {
        Trace(now, "viewable", window, client.everViewable ? "again" : "first time");
        client.viewableAt = now;
        client.paintedAt = -1;
        client.fresh = !client.everViewable;
        client.everViewable = true;
    }
    client.viewable = viewable;
}

void WindowWatch::Handle(const xcb_generic_event_t *event, double now)
{
    // The top bit marks events sent by another client: 0x93 becomes 0x13, which is 19, MapNotify.
    const uint8_t type = event->response_type & 0x7f;
    if (type == damageEvent_) {
        const auto *damage = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
        lastDamageAt_ = now;
        if (trace_) {
            char area[64];
            std::snprintf(area, sizeof area, "%ux%u+%d+%d", damage->area.width,
                          damage->area.height, damage->area.x, damage->area.y);
            Trace(now, "damage", damage->drawable, area);
        }
        auto found = clients_.find(damage->drawable);
        // Drawing before the window is viewable moves only lastDamageAt_; later drawing leaves the
        // first paint time alone.
        if (found != clients_.end() && found->second.viewable && found->second.paintedAt < 0)
            found->second.paintedAt = now;
        return;
    }
    switch (type) {
    case XCB_CREATE_NOTIFY: {
        const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event);
        if (created->parent == root_) {
            Trace(now, "created", created->window);
            Follow(created->window);
        }
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto *reparented = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
        if (!followed_.count(reparented->window))
            break;
        Trace(now, "reparented", reparented->window);
        if (reparented->parent != root_) {
            clients_[reparented->window].frame = reparented->parent;
        } else if (auto found = clients_.find(reparented->window); found != clients_.end()) {
            // The entry stays, so everViewable survives and a window framed again does not count
            // as new.
            found->second.frame = XCB_WINDOW_NONE;
        }
        UpdateViewable(reparented->window, now);
        break;
    }
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY: {
        // Both carry the window at the same place.
        const auto *changed = reinterpret_cast<const xcb_map_notify_event_t *>(event);
        if (!followed_.count(changed->window))
            break;
        // A child of the root reports each change twice, through the root's mask and its own; only
        // the first is traced.
        if (mapped_[changed->window] != (type == XCB_MAP_NOTIFY))
            Trace(now, type == XCB_MAP_NOTIFY ? "mapped" : "unmapped", changed->window);
        mapped_[changed->window] = type == XCB_MAP_NOTIFY;
        // The changed window may be a client or the frame of one, and frames are not looked up by
        // key.
        for (auto &[window, client] : clients_) {
            if (window == changed->window || client.frame == changed->window)
                UpdateViewable(window, now);
        }
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto *destroyed = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
        // The damage object goes with its window.
        followed_.erase(destroyed->window);
        mapped_.erase(destroyed->window);
        clients_.erase(destroyed->window);
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (property->window == root_ && property->atom == activeAtom_) {
            Trace(now, "active?", XCB_WINDOW_NONE);
            activeKnown_ = false;
        }
        break;
    }
    default:
        // Errors too: a window may be gone before it is followed.
        break;
    }
}

void WindowWatch::Pump(double timeoutMs)
{
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("the X connection broke");
    // Events already read behind a reply are in the queue, not on the socket.
    xcb_generic_event_t *event = xcb_poll_for_queued_event(connection_);
    if (!event) {
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        // Rounded up, so 0.4 ms waits 1 ms instead of 0, which would make WaitUntil spin. A
        // negative timeout would block for good, so it becomes 0.
        poll(&fd, 1, timeoutMs > 0 ? static_cast<int>(timeoutMs + 0.999) : 0);
    }
    // Everything read at one wake-up was there when it woke.
    const double now = NowMs();
    if (event) {
        Handle(event, now);
        std::free(event);
    }
    while ((event = xcb_poll_for_event(connection_))) {
        Handle(event, now);
        std::free(event);
    }
}

bool WindowWatch::WaitUntil(const std::function<bool()> &condition, double deadlineMs)
{
    // The condition is tested before the deadline, so one that already holds succeeds even when
    // time is up.
    while (!condition()) {
        const double left = deadlineMs - NowMs();
        if (left <= 0)
            return false;
        Pump(left);
    }
    return true;
}

double WindowWatch::PressKey(uint32_t keysym)
{
    const xcb_keycode_t key = KeycodeOf(keysym);
    // Taken before sending, so no effect of the press can carry an earlier stamp.
    const double sent = NowMs();
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0,
                        0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0,
                        0, 0);
    xcb_flush(connection_);
    return sent;
}

xcb_window_t WindowWatch::ActiveWindow()
{
    if (activeKnown_)
        return active_;
    auto reply = Owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, activeAtom_, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    active_ = XCB_WINDOW_NONE;
    // Anything but one 32-bit value leaves no active window, and that too is kept until the
    // property changes.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4)
        active_ = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    activeKnown_ = true;
    return active_;
}

} // namespace bench
