"""Reading the program's message boxes and controls over accessibility
(AT-SPI), and telling a box's icon from the pixels on the screen.

The accessibility bus is the session's own (desktop.Desktop), so pyatspi is
imported only once the session has set DISPLAY and the bus addresses in
this process's environment.
"""

import os
import subprocess
from dataclasses import dataclass

_pyatspi = None
# Screen pixels per accessible pixel: Qt 6.4 gives accessible extents in its
# own pixels, which on a screen of device pixel ratio 2 are two screen pixels.
_accessible_scale = 1


def _atspi():
    global _pyatspi
    if _pyatspi is None:
        import pyatspi  # Debian's python3-pyatspi; reads the bus from the environment
        _pyatspi = pyatspi
    return _pyatspi


def use_session(desktop):
    """Points this process's accessibility client at the session's buses."""
    for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
        os.environ[name] = desktop.env[name]
    os.environ["AT_SPI_BUS_ADDRESS"] = desktop.accessibility_bus
    global _accessible_scale
    _accessible_scale = desktop.device_pixel_ratio
    _atspi()


@dataclass(frozen=True)
class Button:
    name: str
    rect: tuple  # x, y, width, height on the screen
    focused: bool

    @property
    def centre(self):
        x, y, w, h = self.rect
        return x + w // 2, y + h // 2


@dataclass(frozen=True)
class BoxView:
    """A message box as accessibility shows it."""

    caption: str
    texts: tuple  # the names of its showing labels: the box's text
    buttons: tuple  # Button, in the order the box holds them
    icon: tuple  # x, y, width, height of its icon, or ()
    active: bool

    @property
    def text(self):
        return self.texts[0] if len(self.texts) == 1 else None

    def button(self, name):
        for b in self.buttons:
            if b.name == name:
                return b
        raise AssertionError("the box %r has no button %r; it has %s"
                             % (self.caption, name, [b.name for b in self.buttons]))


def _children(accessible):
    try:
        return [c for c in accessible if c is not None]
    except Exception:  # an object that went away while we looked
        return []


def _has(accessible, state):
    try:
        return accessible.getState().contains(state)
    except Exception:
        return False


def _rect(accessible):
    pyatspi = _atspi()
    ext = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return tuple(n * _accessible_scale for n in (ext.x, ext.y, ext.width, ext.height))


def _walk(accessible):
    for child in _children(accessible):
        yield child
        yield from _walk(child)


def application(pid):
    """The program's accessible application, or None while it has none."""
    pyatspi = _atspi()
    desktop = pyatspi.Registry.getDesktop(0)
    for app in _children(desktop):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def showing_windows(pid):
    """The program's top-level accessible objects that are on the screen."""
    pyatspi = _atspi()
    app = application(pid)
    if app is None:
        return []
    return [w for w in _children(app) if _has(w, pyatspi.STATE_SHOWING)]


def message_box(pid):
    """The message box the program shows now, or None."""
    pyatspi = _atspi()
    boxes = [w for w in showing_windows(pid)
             if w.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)]
    if len(boxes) != 1:
        return None
    box = boxes[0]
    try:
        texts, buttons, icon = [], [], ()
        for part in _walk(box):
            if not _has(part, pyatspi.STATE_SHOWING):
                continue
            role = part.getRole()
            if role == pyatspi.ROLE_LABEL:
                texts.append(part.name)
            elif role == pyatspi.ROLE_PUSH_BUTTON:
                buttons.append(Button(part.name, _rect(part), _has(part, pyatspi.STATE_FOCUSED)))
            elif role in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON):
                icon = _rect(part)
        return BoxView(caption=box.name, texts=tuple(texts), buttons=tuple(buttons), icon=icon,
                       active=_has(box, pyatspi.STATE_ACTIVE))
    except Exception:  # the box closed while it was read
        return None


def control(pid, window_title, name):
    """The named button or other control of the showing window with that
    title: (rect, focused), or None."""
    pyatspi = _atspi()
    for window in showing_windows(pid):
        if window.name != window_title:
            continue
        for part in _walk(window):
            if part.name == name:
                return _rect(part), _has(part, pyatspi.STATE_FOCUSED)
    return None


def focused_control(pid, window_title):
    """Role, name and rect of the control that has the keyboard focus in
    the showing window with that title, or None."""
    pyatspi = _atspi()
    for window in showing_windows(pid):
        if window.name != window_title:
            continue
        for part in _walk(window):
            if _has(part, pyatspi.STATE_FOCUSED):
                try:
                    return part.getRoleName(), part.name, _rect(part)
                except Exception:
                    return None
    return None


# -- icons ------------------------------------------------------------------

def _crop(screenshot, rect):
    x, y, w, h = rect
    raw = subprocess.run(["/usr/bin/convert", screenshot, "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                          "+repage", "-depth", "8", "rgb:-"],
                         capture_output=True, check=True, timeout=20).stdout
    return [[tuple(raw[(row * w + col) * 3:(row * w + col) * 3 + 3]) for col in range(w)]
            for row in range(len(raw) // (3 * w))]


def icon_kind(screenshot, rect):
    """Which standard message-box icon stands in rect of the screenshot.

    "error" is the red disc. The information and question icons are both a
    white bubble with a blue sign; the "i" ends at the bottom in its widest
    blue row (the serif of its foot), the "?" in its narrowest (the dot)."""
    rows = _crop(screenshot, rect)
    pixels = [p for row in rows for p in row]
    if not pixels:
        return "none"
    red = sum(1 for r, g, b in pixels if r > 150 and g < 100 and b < 100) / len(pixels)
    if red > 0.15:
        return "error"
    widths = [sum(1 for r, g, b in row if b > 150 and r < 120 and b > g + 40) for row in rows]
    widths = [w for w in widths if w]
    if sum(widths) < 0.03 * len(pixels):
        return "unknown (red %.2f, blue %d px)" % (red, sum(widths))
    return "information" if widths[-1] >= 0.8 * max(widths) else "question"
