"""The X session of the desktop tests, and the program's windows as the
window manager sees them.

A session is a private X server (Xvfb) at a chosen DPI, its own D-Bus
session bus with the accessibility (AT-SPI) bus beside it, and openbox
running our own configuration (rc.xml beside this file). Windows are read
from the X server (titles raw from _NET_WM_NAME, client geometry, the frame
that openbox puts around them) and driven with real key presses and mouse
clicks through the XTEST extension (xdotool).

Every wait is a bounded poll for a condition.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
import uuid
from dataclasses import dataclass

HERE = os.path.dirname(os.path.abspath(__file__))
OPENBOX_CONFIG = os.path.join(HERE, "rc.xml")

# How often a condition is looked at again while waiting for it.
POLL_SECONDS = 0.05
# A command-line X tool answers at once; this only bounds a hung server.
TOOL_SECONDS = 10

# Variables that would steer Qt, the locale or the buses away from the
# private session; the program and the tools never see them.
_SCRUBBED = (
    "WAYLAND_DISPLAY", "XAUTHORITY", "AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS",
    "SESSION_MANAGER", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
    "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
    "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_QPA_PLATFORM",
    "LC_ALL", "LC_MESSAGES", "LANGUAGE",
)


class WaitTimeout(AssertionError):
    """A condition did not come true within its bound."""


def wait_until(condition, timeout, what, describe=None):
    """Polls condition() until it gives a true value, which is returned; after
    timeout seconds fails, naming what was awaited and, through describe(),
    what was seen last."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            seen = ""
            if describe is not None:
                try:
                    seen = "; last seen: " + str(describe())
                except Exception as error:  # the description must not hide the timeout
                    seen = "; (could not describe: %s)" % error
            raise WaitTimeout("waited %g s for %s%s" % (timeout, what, seen))
        time.sleep(POLL_SECONDS)


def _die_with_parent():
    # Runs in each child before exec: if the harness itself is killed (a
    # ctest timeout), the child gets SIGTERM instead of living on.
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def _read_line(fd, timeout, what):
    """Reads one line that a child writes to the pipe fd, within timeout."""
    data = b""
    deadline = time.monotonic() + timeout
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0:
            raise WaitTimeout("waited %g s for %s" % (timeout, what))
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            chunk = os.read(fd, 4096)
            if not chunk:
                break
            data += chunk
    os.close(fd)
    line = data.split(b"\n", 1)[0].decode().strip()
    if not line:
        raise AssertionError("%s: nothing was written" % what)
    return line


@dataclass(frozen=True)
class Window:
    """A top-level window as the X server and openbox show it: client area
    in absolute screen pixels, and the frame extents openbox set."""

    id: int
    title: str
    pid: int
    x: int
    y: int
    width: int
    height: int
    viewable: bool
    frame: tuple  # left, right, top, bottom; () before openbox framed it

    @property
    def outer(self):
        """Left, top, width, height of the window with its frame and title bar."""
        left, right, top, bottom = self.frame or (0, 0, 0, 0)
        return (self.x - left, self.y - top, self.width + left + right, self.height + top + bottom)

    def __str__(self):
        return "%#x %r client %dx%d+%d+%d frame %s" % (
            self.id, self.title, self.width, self.height, self.x, self.y, self.frame)


class Desktop:
    """One private X session: Xvfb, its resources, D-Bus with AT-SPI, openbox."""

    def __init__(self, dpi, width=1280, height=1024):
        self.dpi = dpi
        self.screen = (width, height)
        # Qt's scale on this screen: whole multiples of 96 DPI, rounded down.
        self.device_pixel_ratio = max(1, dpi // 96)
        self.display = None
        self.env = None
        self._children = []  # Popen objects, each the leader of its own process group
        self._tmp = None
        self.marker = None
        self.accessibility_bus = None

    # -- lifetime ---------------------------------------------------------

    def start(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        self._tmp = tempfile.mkdtemp(prefix="tubalon-desktop-")
        runtime = os.path.join(self._tmp, "runtime")
        os.mkdir(runtime, 0o700)
        # Every process of the session carries this marker, so that the end
        # of the session can find anything left behind by it and nothing else.
        self.marker = uuid.uuid4().hex
        env = {k: v for k, v in os.environ.items() if k not in _SCRUBBED}
        env.update(TUBALON_DESKTOP_SESSION=self.marker, XDG_RUNTIME_DIR=runtime,
                   HOME=env.get("HOME", self._tmp))
        self.env = env

        # The X server, on the first free display number, which it tells us.
        read_fd, write_fd = os.pipe()
        width, height = self.screen
        self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_fd),
                             "-screen", "0", "%dx%dx24" % (width, height),
                             "-dpi", str(self.dpi), "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_fd,))
        os.close(write_fd)
        self.display = ":" + _read_line(read_fd, 20, "Xvfb to name its display")
        env["DISPLAY"] = self.display

        # Qt takes its DPI from the Xft.dpi resource, not from the X server.
        self.run(["xrdb", "-merge"], input="Xft.dpi: %d\n" % self.dpi)

        # A private session bus, and the accessibility bus with its registry.
        read_fd, write_fd = os.pipe()
        self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                             "--print-address=%d" % write_fd], pass_fds=(write_fd,))
        os.close(write_fd)
        env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_fd, 20, "dbus-daemon's address")
        # Asking for the bus's address before the launcher owns its name would
        # make D-Bus start a second launcher; so first wait for the name. The
        # programs find the bus through the session bus as on a real desktop
        # (Qt 6.4 does not take AT_SPI_BUS_ADDRESS: with it set, it never
        # joins the bus).
        session = env["DBUS_SESSION_BUS_ADDRESS"]
        self._spawn("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_until(lambda: self._has_owner(session, "org.a11y.Bus"), 20, "the AT-SPI bus launcher")
        self.accessibility_bus = wait_until(self._accessibility_bus, 20, "the accessibility bus")
        self._spawn("at-spi-registry", ["/usr/libexec/at-spi2-registryd"])
        wait_until(lambda: self._has_owner(self.accessibility_bus, "org.a11y.atspi.Registry"), 20,
                   "the AT-SPI registry")

        # The window manager, with our configuration.
        self._spawn("openbox", ["openbox", "--sm-disable", "--config-file", OPENBOX_CONFIG])
        wait_until(self._window_manager_running, 20, "openbox to manage the screen")

    def stop(self):
        """Ends every process of the session, also those its children started."""
        for child in reversed(self._children):
            self._end_group(child)
        self._children = []
        if self.marker:
            self._end_marked()
        if self._tmp:
            shutil.rmtree(self._tmp, ignore_errors=True)
            self._tmp = None

    def _spawn(self, name, argv, pass_fds=(), env=None, log=None):
        if log is None:
            log = open(os.path.join(self._tmp, name + ".log"), "ab")
        child = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                 stdout=log, stderr=subprocess.STDOUT, pass_fds=pass_fds,
                                 start_new_session=True, preexec_fn=_die_with_parent)
        log.close()
        self._children.append(child)
        return child

    @staticmethod
    def _end_group(child):
        if child.poll() is not None:
            return
        for sig, grace in ((signal.SIGTERM, 3), (signal.SIGKILL, 3)):
            try:
                os.killpg(child.pid, sig)
            except ProcessLookupError:
                return
            try:
                child.wait(grace)
                return
            except subprocess.TimeoutExpired:
                pass

    def _end_marked(self):
        # Processes a bus started for us (by D-Bus activation) are not in our
        # process groups; they carry our marker in their environment.
        needle = ("TUBALON_DESKTOP_SESSION=%s" % self.marker).encode()
        for sig in (signal.SIGTERM, signal.SIGKILL):
            found = False
            for pid in self._marked_pids(needle):
                found = True
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            if not found:
                return
            time.sleep(0.5)

    @staticmethod
    def _marked_pids(needle):
        me = os.getpid()
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == me:
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as f:
                    if needle in f.read().split(b"\0"):
                        yield int(entry)
            except OSError:
                continue

    def leftovers(self):
        """Processes of this session still alive (for a final check)."""
        needle = ("TUBALON_DESKTOP_SESSION=%s" % self.marker).encode()
        return list(self._marked_pids(needle))

    # -- tools ------------------------------------------------------------

    def run(self, argv, input=None, check=True):
        """Runs an X or D-Bus tool in the session and gives its standard output."""
        done = subprocess.run(argv, env=self.env, input=input, capture_output=True, text=True,
                              timeout=TOOL_SECONDS)
        if check and done.returncode != 0:
            raise RuntimeError("%s failed (%d): %s" % (" ".join(argv), done.returncode,
                                                       done.stderr.strip()))
        return done.stdout

    def _accessibility_bus(self):
        done = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                               "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                              env=self.env, capture_output=True, text=True, timeout=TOOL_SECONDS)
        address = done.stdout.strip()
        return address if done.returncode == 0 and address.startswith("unix:") else None

    def _has_owner(self, bus, name):
        done = subprocess.run(["dbus-send", "--bus=" + bus, "--print-reply=literal",
                               "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                              env=self.env, capture_output=True, text=True, timeout=TOOL_SECONDS)
        return done.returncode == 0 and "true" in done.stdout

    def _window_manager_running(self):
        check = self._root_windows("_NET_SUPPORTING_WM_CHECK")
        return bool(check) and self._title(check[0]) == "Openbox"

    # -- reading windows --------------------------------------------------

    def _root_windows(self, prop):
        out = self.run(["xprop", "-root", prop], check=False)
        return [int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", out.split("#", 1)[-1])] \
            if "#" in out else []

    def _title(self, wid):
        props = self._properties(wid)
        return props.get("_NET_WM_NAME") if props else None

    def _properties(self, wid):
        """The window's title (raw UTF-8 bytes of _NET_WM_NAME, decoded),
        process id and frame extents, or None if the window is gone."""
        done = subprocess.run(["xprop", "-id", str(wid), "-f", "_NET_WM_NAME", "8x",
                               "_NET_WM_NAME", "_NET_WM_PID", "_NET_FRAME_EXTENTS"],
                              env=self.env, capture_output=True, text=True, timeout=TOOL_SECONDS)
        if done.returncode != 0:
            return None
        props = {}
        for line in done.stdout.splitlines():
            name, _, value = line.partition(" = ")
            name = name.split("(", 1)[0]
            if name == "_NET_WM_NAME":
                raw = bytes(int(b, 16) for b in re.findall(r"0x[0-9a-fA-F]+", value))
                props[name] = raw.decode("utf-8")
            elif name in ("_NET_WM_PID", "_NET_FRAME_EXTENTS"):
                props[name] = tuple(int(n) for n in re.findall(r"\d+", value))
        return props

    def window(self, wid):
        """The window with id wid as it is now, or None if it is gone."""
        props = self._properties(wid)
        if props is None:
            return None
        done = subprocess.run(["xwininfo", "-id", str(wid)], env=self.env, capture_output=True,
                              text=True, timeout=TOOL_SECONDS)
        if done.returncode != 0:
            return None
        info = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(.*)$", done.stdout, re.MULTILINE))
        pid = props.get("_NET_WM_PID", (0,))
        return Window(id=wid, title=props.get("_NET_WM_NAME"), pid=pid[0] if pid else 0,
                      x=int(info["Absolute upper-left X"]), y=int(info["Absolute upper-left Y"]),
                      width=int(info["Width"]), height=int(info["Height"]),
                      viewable=info.get("Map State") == "IsViewable",
                      frame=props.get("_NET_FRAME_EXTENTS", ()))

    def managed_windows(self, pid):
        """The program's top-level windows that openbox manages, in the
        order openbox mapped them."""
        windows = []
        for wid in self._root_windows("_NET_CLIENT_LIST"):
            w = self.window(wid)
            if w is not None and w.pid == pid:
                windows.append(w)
        return windows

    def visible_windows(self, pid):
        """The program's managed windows that are on the screen now."""
        return [w for w in self.managed_windows(pid) if w.viewable]

    def active_window(self):
        active = self._root_windows("_NET_ACTIVE_WINDOW")
        return active[0] if active else None

    def _frame_of(self, wid):
        out = self.run(["xwininfo", "-children", "-id", str(wid)])
        return int(re.search(r"Parent window id: (0x[0-9a-fA-F]+)", out).group(1), 16)

    def close_button(self, window):
        """The centre of the close button that openbox draws in the window's
        title bar: the rightmost square button above the client area."""
        frame = self._frame_of(window.id)
        tree = self.run(["xwininfo", "-tree", "-id", str(frame)])
        buttons = []
        for width, height, ax, ay in re.findall(
                r"^\s*0x[0-9a-fA-F]+ .*?\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$",
                tree, re.MULTILINE):
            width, height, ax, ay = int(width), int(height), int(ax), int(ay)
            if width == height and width >= 6 and ay + height <= window.y:
                buttons.append((ax + width, ax + width // 2, ay + height // 2))
        if not buttons:
            raise AssertionError("no title-bar buttons found in the frame of %s" % window)
        _, x, y = max(buttons)
        return x, y

    # -- driving ----------------------------------------------------------

    def key(self, *keys):
        """Presses keys on whatever window has the keyboard focus."""
        self.run(["xdotool", "key", "--delay", "30"] + list(keys))

    def click(self, x, y):
        self.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def click_close(self, window):
        """Clicks the close button in the window's title bar, as a student does."""
        self.click(*self.close_button(window))

    def drag_title(self, window, dx, dy):
        """Drags the window by its title bar by dx, dy pixels with the mouse."""
        left, right, top, _ = window.frame
        x = window.x + window.width // 3
        y = window.y - top // 2
        steps = 10
        self.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1"])
        for i in range(1, steps + 1):
            self.run(["xdotool", "mousemove", str(x + dx * i // steps), str(y + dy * i // steps)])
        self.run(["xdotool", "mouseup", "1"])

    def screenshot(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.run(["import", "-window", "root", path])


class Program:
    """The program under test, started in a desktop session."""

    def __init__(self, desktop, path, log_path):
        env = dict(desktop.env)
        env.update(LANG="ru_RU.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb")
        os.makedirs(os.path.dirname(log_path), exist_ok=True)
        self._desktop = desktop
        self.log_path = log_path
        self.process = desktop._spawn("program", [path], env=env, log=open(log_path, "wb"))
        self.pid = self.process.pid

    def exit_status(self, timeout):
        """Waits for the program to end by itself; its exit status."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise WaitTimeout("the program did not end within %g s" % timeout) from None

    def stop(self):
        self._desktop._end_group(self.process)

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return f.read()
