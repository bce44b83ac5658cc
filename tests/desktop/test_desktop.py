#!/usr/bin/python3
"""Desktop tests: the real program in a real X server under openbox, driven
with real keys and clicks, checked by what the window manager and the
accessibility bus show.

    /usr/bin/python3 test_desktop.py --program PATH --dpi 96 --shots DIR

Two scenarios share one X session: a short start that leaves at once, and
the whole walkthrough from "Начать" to the end on the final window.
Screenshots of every state that matters go to the --shots folder.
"""

import argparse
import os
import signal
import sys
import time
import unittest
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import boxes  # noqa: E402
import desktop  # noqa: E402
from desktop import wait_until  # noqa: E402

OPTIONS = None
DESKTOP = None

# How long a window or box may take to come up after the action that asks for it.
APPEAR_SECONDS = 10
# How long the program is watched to show that an action leads nowhere.
QUIET_SECONDS = 1.5
# How long the program may take to end after its last box.
EXIT_SECONDS = 10

ANALITON = " Аналитон"
ERROR = " Ошибка"
LEAVING = "Выход из программы"
PRODUCT = "Информация о продукте"
OK = ("OK",)
YES_NO = ("Да", "Нет")
YES_NO_CANCEL = ("Да", "Нет", "Отмена")
WRONG_REACTION = "Неправильная реакция"
LEAVE_FROM_MAIN = "Вы хотите выйти из программы?"
LEAVE_FROM_FINAL = "Вы хотите завершить программу?"
START_QUESTION = "Вы желаете начать определение веществ в пробирках?"

INFORMATION = "Информация о веществе"
# Caption and client size in twips of each window.
WINDOWS = {
    "Frm1": ("Тубалон", 9675, 7005),
    "Frm2": (INFORMATION, 9195, 7155),
    "Frm3": (INFORMATION, 9045, 7050),
    "Frm4": (INFORMATION, 9420, 7485),
    "Frm5": (INFORMATION, 9765, 7170),
    "Frm6": (INFORMATION, 9540, 7140),
    "Frm7": (INFORMATION, 9720, 7590),
    "Frm8": ("Проект по химии", 9870, 7305),
}
# The buttons: window, caption, left, top, width, height in twips.
BUTTONS = {
    "CmndNach": ("Frm1", "Начать", 1320, 6000, 2175, 735),
    "CmdExit": ("Frm1", "Выход", 6840, 6000, 1815, 735),
    "CmdPro": ("Frm2", "Продолжить", 240, 6480, 2055, 495),
    "CmdPro1": ("Frm3", "Продолжить", 240, 6240, 2175, 615),
    "CmdPro2": ("Frm4", "Продолжить", 240, 6720, 2055, 615),
    "CmdPro3": ("Frm5", "Продолжить", 240, 6360, 2055, 615),
    "CmdPro4": ("Frm6", "Продолжить", 360, 6360, 2295, 615),
    "CmdPro5": ("Frm7", "Продолжить", 240, 6720, 2775, 735),
    "CmdZav": ("Frm8", "Завершить", 3960, 6600, 2055, 495),
}
# Frm7's picture box, which has the focus when the window opens.
PIC7 = (1920, 240, 5895, 6255)


class Box:
    """A message box on the screen: its X window and what accessibility reads."""

    def __init__(self, window, view):
        self.window = window
        self.view = view


class Run:
    """One start of the program, with the checks that every step makes.

    It remembers where each window stood when last seen, so that a window
    shown again can be checked to come back where it was left, and the id
    of the last box answered, so that a box asked again is told from the
    one before it."""

    def __init__(self, case, name):
        self.case = case
        self.name = name
        self.desktop = DESKTOP
        self.twips_per_pixel = 1440.0 / OPTIONS.dpi
        self.program = desktop.Program(DESKTOP, OPTIONS.program,
                                       os.path.join(OPTIONS.shots, name + ".log"))
        self.pid = self.program.pid
        self.forms = {}  # form name -> Window as last seen
        self.last_box = None
        self.shots = 0
        case.addCleanup(self.program.stop)

    # -- reading --------------------------------------------------------

    def windows(self):
        return self.desktop.visible_windows(self.pid)

    def describe(self):
        return "windows %s; box %s" % ([str(w) for w in self.windows()],
                                       boxes.message_box(self.pid))

    def shot(self, what):
        self.shots += 1
        path = os.path.join(OPTIONS.shots, "%s-%02d-%s.png" % (self.name, self.shots, what))
        self.desktop.screenshot(path)
        return path

    def pixels(self, twips):
        return twips / self.twips_per_pixel

    def _settled(self, condition):
        """A condition on the visible windows that holds in two polls in a
        row, with the same geometry both times (openbox has framed and
        placed every window)."""
        last = [None]

        def check():
            windows = self.windows()
            if not condition(windows) or any(not w.frame for w in windows):
                last[0] = None
                return None
            same = last[0] == windows
            last[0] = windows
            return windows if same else None
        return check

    # -- windows --------------------------------------------------------

    def expect_form(self, form, centred=False):
        """Waits until the form is the only visible window of the program;
        checks its caption and client size, and that it is centred by its
        outer frame (centred=True) or stands where it was last seen."""
        title, width, height = WINDOWS[form]
        known = self.forms.get(form)
        windows = wait_until(
            self._settled(lambda ws: len(ws) == 1 and (ws[0].id == known.id if known
                                                       else ws[0].title == title)),
            APPEAR_SECONDS, "%s (%r) to be the only visible window" % (form, title),
            self.describe)
        window = windows[0]
        self.shot(form)
        self.case.assertEqual(window.title, title, "caption of %s" % form)
        self.case.assertLessEqual(abs(window.width - self.pixels(width)), 0.5,
                                  "client width of %s: %s" % (form, window))
        self.case.assertLessEqual(abs(window.height - self.pixels(height)), 0.5,
                                  "client height of %s: %s" % (form, window))
        if centred:
            self.assert_centred(window, form)
        if known:
            self.case.assertEqual(window.outer[:2], known.outer[:2],
                                  "%s came back elsewhere than it was left" % form)
        self.forms[form] = window
        return window

    def assert_centred(self, window, what):
        screen_width, screen_height = self.desktop.screen
        left, top, outer_width, outer_height = window.outer
        self.case.assertTrue(window.frame, "%s has no frame" % what)
        self.case.assertLessEqual(abs(left - (screen_width - outer_width) / 2), 1,
                                  "%s is not centred across the screen by its frame: %s"
                                  % (what, window))
        self.case.assertLessEqual(abs(top - (screen_height - outer_height) / 2), 1,
                                  "%s is not centred down the screen by its frame: %s"
                                  % (what, window))

    def stays(self, form, why):
        """Watches the program for a while: the form must stay the only
        visible window, where it was, and no box may come up."""
        expected = self.forms[form]
        deadline = time.monotonic() + QUIET_SECONDS
        while time.monotonic() < deadline:
            windows = self.windows()
            if [w.id for w in windows] != [expected.id] or \
                    windows[0].outer[:2] != expected.outer[:2]:
                self.case.fail("%s: expected %s alone and unmoved; %s"
                               % (why, form, self.describe()))
            time.sleep(desktop.POLL_SECONDS)

    def wait_focus(self, form, control):
        """Waits until the form has the keyboard focus on the named control
        (a button's caption), so that a key goes where the student sees
        the focus."""
        window = self.forms[form]
        title = WINDOWS[form][0]

        def focused():
            found = boxes.focused_control(self.pid, title)
            return self.desktop.active_window() == window.id and found is not None \
                and found[:2] == ("push button", control)
        wait_until(focused, APPEAR_SECONDS, "the focus on %r in %s" % (control, form),
                   lambda: "active %s, focused %s" % (self.desktop.active_window(),
                                                      boxes.focused_control(self.pid, title)))

    def wait_focus_on(self, form, twips, what):
        """Waits until the form has the keyboard focus on the control that
        stands at the layout's place twips (left, top, width, height)."""
        window = self.forms[form]
        title = WINDOWS[form][0]
        left, top, width, height = twips
        expected = (window.x + self.pixels(left), window.y + self.pixels(top),
                    self.pixels(width), self.pixels(height))

        def focused():
            found = boxes.focused_control(self.pid, title)
            return self.desktop.active_window() == window.id and found is not None \
                and all(abs(a - b) <= 1 for a, b in zip(found[2], expected))
        wait_until(focused, APPEAR_SECONDS, "the focus on %s of %s at %s" % (what, form, expected),
                   lambda: "active %s, focused %s" % (self.desktop.active_window(),
                                                      boxes.focused_control(self.pid, title)))

    def move(self, form, dx, dy, box=None):
        """Drags the form by its title bar (while the box stands over it, if
        one is given) and waits until it stands dx, dy pixels away."""
        before = self.forms[form]
        self.desktop.drag_title(before, dx, dy)
        target = (before.outer[0] + dx, before.outer[1] + dy)

        def moved(windows):
            return any(w.id == before.id and w.outer[:2] == target for w in windows)
        windows = wait_until(self._settled(moved), APPEAR_SECONDS,
                             "%s to be dragged to %s" % (form, target), self.describe)
        self.forms[form] = [w for w in windows if w.id == before.id][0]
        self.shot(form + "-moved")
        if box is not None:
            wait_until(lambda: self.desktop.active_window() == box.window.id, APPEAR_SECONDS,
                       "the focus back in the box", self.describe)

    def press(self, name, how="click"):
        """Presses a window's button: with the mouse at the place the layout
        gives it, or with a key while it has the focus."""
        form, caption, left, top, width, height = BUTTONS[name]
        window = self.forms[form]
        if how == "click":
            # The button stands where the layout puts it on the real screen.
            found = boxes.control(self.pid, WINDOWS[form][0], caption)
            self.case.assertIsNotNone(found, "no %r in %s" % (caption, form))
            rect, _ = found
            expected = (window.x + self.pixels(left), window.y + self.pixels(top),
                        self.pixels(width), self.pixels(height))
            for got, want, what in zip(rect, expected, ("left", "top", "width", "height")):
                self.case.assertLessEqual(abs(got - want), 1, "%s of %s in %s: %s, layout %s"
                                          % (what, name, form, rect, expected))
            x = round(window.x + self.pixels(left + width / 2))
            y = round(window.y + self.pixels(top + height / 2))
            self.desktop.click(x, y)
        else:
            self.wait_focus(form, caption)
            self.desktop.key(how)

    def close(self, form):
        """Clicks the close button in the form's title bar."""
        self.desktop.click_close(self.forms[form])

    # -- boxes ----------------------------------------------------------

    def expect_box(self, caption, text, buttons, icon, over="Frm1"):
        """Waits for a new message box standing alone over the given window
        (Frm1, the stage, unless said), and checks its caption, text,
        buttons and icon exactly. Returns it with the keyboard focus in it."""
        stage = self.forms[over]

        def ready(windows):
            others = [w for w in windows if w.id != stage.id]
            return len(windows) == 2 and len(others) == 1 and others[0].id != self.last_box \
                and others[0].title is not None

        windows = wait_until(self._settled(ready), APPEAR_SECONDS,
                             "a box %r over %s" % (text, over), self.describe)
        window = [w for w in windows if w.id != stage.id][0]

        def readable():
            view = boxes.message_box(self.pid)
            return view if view is not None and view.caption == window.title else None
        view = wait_until(readable, APPEAR_SECONDS, "box %r on the accessibility bus" % text,
                          self.describe)
        what = "box %r" % text
        self.case.assertEqual(window.title, caption, "caption of the %s" % what)
        self.case.assertEqual(view.texts, (text,), "text of the box captioned %r" % caption)
        self.case.assertEqual(tuple(b.name for b in view.buttons), buttons,
                              "buttons of the " + what)
        current = [w for w in windows if w.id == stage.id][0]
        self.case.assertEqual(current.outer[:2], stage.outer[:2],
                              "%s moved while the %s came up" % (over, what))
        path = self.shot("%s-%s" % (over, icon))
        self.case.assertEqual(boxes.icon_kind(path, view.icon), icon, "icon of the " + what)
        # Keys go to the box only once it has the focus.
        wait_until(lambda: self.desktop.active_window() == window.id
                   and (boxes.message_box(self.pid) or view).active,
                   APPEAR_SECONDS, "the focus in the " + what, self.describe)
        return Box(window, view)

    def answer(self, box, how, button=None):
        """Answers a box: with a key ("Return", "Escape", "space", "Tab
        Return"...), with a click on one of its buttons ("click"), or with
        a click on the close button of its title bar ("close")."""
        self.last_box = box.window.id
        if how == "click":
            self.desktop.click(*box.view.button(button).centre)
        elif how == "close":
            self.desktop.click_close(box.window)
        else:
            self.desktop.key(*how.split())

    def refuses_dismissal(self, box, over="Frm1"):
        """A Yes/No box ignores Esc and its title bar's close button."""
        for how in ("Escape", "close"):
            self.answer(box, how)
            deadline = time.monotonic() + QUIET_SECONDS
            while time.monotonic() < deadline:
                ids = {w.id for w in self.windows()}
                self.case.assertEqual(ids, {self.forms[over].id, box.window.id},
                                      "a Yes/No box closed by %s" % how)
                time.sleep(desktop.POLL_SECONDS)
        self.last_box = None

    def reaction_step(self, instruction, question, result, noes, ways):
        """One observation step: the instruction, the question answered No
        `noes` times (each refused by the error box), then Yes, then the
        result. ways gives how each OK-only box is answered, in turn."""
        ways = iter(ways)
        self.answer(self.expect_box(ANALITON, instruction, OK, "information"), next(ways), "OK")
        for attempt in range(noes):
            box = self.expect_box(ANALITON, question, YES_NO, "question")
            self.answer(box, "click" if attempt % 2 == 0 else "Tab space", "Нет")
            self.answer(self.expect_box(ERROR, WRONG_REACTION, OK, "error"), next(ways), "OK")
        self.answer(self.expect_box(ANALITON, question, YES_NO, "question"), "click", "Да")
        self.answer(self.expect_box(ANALITON, result, OK, "information"), next(ways), "OK")

    def expect_product_box_and_end(self, how, over):
        """The product box after Yes to a leaving question; its OK ends the
        program with status 0, leaving no window behind."""
        stage = self.forms[over]
        windows = wait_until(self._settled(
            lambda ws: len(ws) == 2 and stage.id in [w.id for w in ws]
            and any(w.id not in (stage.id, self.last_box) for w in ws)),
            APPEAR_SECONDS, "the product box", self.describe)
        window = [w for w in windows if w.id != stage.id][0]
        view = wait_until(lambda: boxes.message_box(self.pid), APPEAR_SECONDS,
                          "the product box on the accessibility bus")
        self.case.assertEqual(window.title, PRODUCT, "caption of the product box")
        self.case.assertEqual(len(view.texts), 1, "one text in the product box: %s" % (view.texts,))
        text = view.texts[0]
        self.case.assertTrue(text.strip() and "\n" not in text and "автор" in text.lower(),
                             "the product box credits the authors in one line: %r" % text)
        self.case.assertEqual(tuple(b.name for b in view.buttons), OK)
        path = self.shot("product")
        self.case.assertEqual(boxes.icon_kind(path, view.icon), "information",
                              "icon of the product box")
        wait_until(lambda: self.desktop.active_window() == window.id, APPEAR_SECONDS,
                   "the focus in the product box", self.describe)
        self.answer(Box(window, view), how, "OK")
        status = self.program.exit_status(EXIT_SECONDS)
        self.case.assertEqual(status, 0, "exit status; log:\n" + self.program.log())
        self.case.assertEqual(self.desktop.managed_windows(self.pid), [],
                              "windows of the program left after its end")


class StartAndLeave(unittest.TestCase):
    """The main window at start: centred, Enter on the focused "Выход",
    the start question dismissed, and leaving from the title bar."""

    def test_start_then_leave(self):
        run = Run(self, "start")
        run.expect_form("Frm1", centred=True)

        # Enter presses the focused "Выход"; the leaving question cannot be
        # dismissed, only answered; No leaves Frm1 as it was.
        run.press("CmdExit", "Return")
        box = run.expect_box(LEAVING, LEAVE_FROM_MAIN, YES_NO, "question")
        run.refuses_dismissal(box)
        run.answer(box, "click", "Нет")
        run.expect_form("Frm1")
        run.stays("Frm1", "after No to the leaving question")

        # The start question: Esc ends the script, and so does its close button.
        for how in ("Escape", "close"):
            run.press("CmndNach")
            run.answer(run.expect_box(ANALITON, START_QUESTION, YES_NO_CANCEL, "question"), how)
            run.expect_form("Frm1")
            run.stays("Frm1", "after %s on the start question" % how)

        # The title bar's close button asks the leaving question too; Yes
        # shows the product box, and its OK ends the program.
        run.close("Frm1")
        run.answer(run.expect_box(LEAVING, LEAVE_FROM_MAIN, YES_NO, "question"), "Return")
        run.expect_product_box_and_end("click", "Frm1")


class Walkthrough(unittest.TestCase):
    """The whole walkthrough, with every wrong answer refused, every box
    answered in one of the ways a student has, and the end on Frm8."""

    def test_whole_walkthrough(self):
        run = Run(self, "walk")
        run.expect_form("Frm1", centred=True)

        # Frm1: the start question, three information boxes, the gas step.
        run.press("CmndNach")
        run.answer(run.expect_box(ANALITON, START_QUESTION, YES_NO_CANCEL, "question"),
                   "Return")  # Yes is the first button and has the focus
        for text, how in (("Добавим к содержимому всех пробирок хлорид бария ", "Return"),
                          (" Разделите все пробирки на две группы: первая группа - пробирки, "
                           "где выделился осадок, вторая - где нет осадка", "Escape"),
                          ("Начнем определение веществ в пробирках первой группы", "close")):
            run.answer(run.expect_box(ANALITON, text, OK, "information"), how, "OK")
        run.reaction_step("Добавьте в пробирки первой группы соляную кислоту",
                          " Выделился ли газ в одной из пробирок?",
                          "В этой пробирке карбонат калия",
                          noes=2, ways=("click", "Return", "Escape", "space"))
        run.expect_form("Frm2", centred=True)

        # Frm2: the magnesia-mixture step; Frm1 is moved by its title bar
        # while the first box stands over it.
        run.press("CmdPro")
        box = run.expect_box(ANALITON, " Определим вещества в оставшихся пробирках. Для этого "
                             "добавим в эти пробирки магнезиальную смесь", OK, "information")
        run.move("Frm1", -150, -100, box)
        run.answer(box, "Return")
        question = " В одной из пробирок выпал осадок белого цвета ? "
        run.answer(run.expect_box(ANALITON, question, YES_NO, "question"), "click", "Нет")
        run.answer(run.expect_box(ERROR, WRONG_REACTION, OK, "error"), "close")
        run.answer(run.expect_box(ANALITON, question, YES_NO, "question"), "Return")  # Yes
        run.answer(run.expect_box(ANALITON, "В этой пробирке ортофосфат калия", OK,
                                  "information"), "Escape")
        run.expect_form("Frm3", centred=True)

        # Frm3: its title bar's close button asks to leave; No keeps it.
        run.close("Frm3")
        box = run.expect_box(LEAVING, LEAVE_FROM_MAIN, YES_NO, "question", over="Frm3")
        run.answer(box, "click", "Нет")
        run.expect_form("Frm3")
        run.stays("Frm3", "after No to leaving from Frm3")
        run.press("CmdPro1", "Return")
        run.answer(run.expect_box(ANALITON, " Вещество в  оставшейся пробирке  -  сульфат натрия ",
                                  OK, "information"), "close")
        run.expect_form("Frm4", centred=True)

        # Frm4: the second group and the diphenylamine step.
        run.press("CmdPro2")
        run.answer(run.expect_box(ANALITON, " Перейдем к пробиркам второй группы", OK,
                                  "information"), "Escape")
        run.reaction_step("Чтобы распознать вещества , добавим в пробирки дифениламин",
                          "В одной из пробирок произошло интенсивное окрашивание раствора в "
                          "синий цвет?",
                          " В этой пробирке находится нитрат натрия ",
                          noes=1, ways=("Return", "close", "click"))
        run.expect_form("Frm5", centred=True)

        # Frm5: the chlorine-water step, started with Space on the focused button.
        run.press("CmdPro3", "space")
        run.reaction_step(" Определим веществам в двух оставшихся пробирках, для этого прильем "
                          "хлорную воду в обе пробирки",
                          "В одной из пробирок произошло окрашивание жидкости в темно-бурый цвет?",
                          " В пробирке находится бромид калия ",
                          noes=1, ways=("click", "Escape", "Return"))
        run.expect_form("Frm6", centred=True)

        # Frm6: the tube left in the second group.
        run.press("CmdPro4")
        run.answer(run.expect_box(ANALITON, " В оставшейся пробирке находится хлорид аммония", OK,
                                  "information"), "Escape")
        run.expect_form("Frm7", centred=True)

        # Frm7 opens with the focus on its picture box: Enter does nothing
        # there; Tab moves to "Продолжить", and Enter presses it.
        run.wait_focus_on("Frm7", PIC7, "the picture box")
        DESKTOP.key("Return")
        run.stays("Frm7", "after Enter on Frm7's picture box")
        DESKTOP.key("Tab")
        run.press("CmdPro5", "Return")
        summing_up = "Вы желаете подвести итоги работы ?"
        for how in ("Return", "close"):
            run.answer(run.expect_box(ANALITON, summing_up, YES_NO, "question"), "click", "Нет")
            run.answer(run.expect_box(ERROR, "Работа не завершена!!!", OK, "error"), how, "OK")
        run.answer(run.expect_box(ANALITON, summing_up, YES_NO, "question"), "click", "Да")
        run.expect_form("Frm8", centred=True)

        # Frm8: No to ending keeps it; Yes, the product box, and the end.
        run.press("CmdZav")
        run.answer(run.expect_box(LEAVING, LEAVE_FROM_FINAL, YES_NO, "question", over="Frm8"),
                   "Tab Return")  # No
        run.expect_form("Frm8")
        run.stays("Frm8", "after No to ending")
        run.press("CmdZav", "Return")
        run.answer(run.expect_box(LEAVING, LEAVE_FROM_FINAL, YES_NO, "question", over="Frm8"),
                   "click", "Да")
        run.expect_product_box_and_end("Return", "Frm8")


def main():
    global OPTIONS, DESKTOP
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--dpi", type=int, required=True)
    parser.add_argument("--screen", default="1280x1024",
                        help="the X screen's size in pixels, WIDTHxHEIGHT")
    parser.add_argument("--shots", required=True)
    OPTIONS, rest = parser.parse_known_args()
    os.makedirs(OPTIONS.shots, exist_ok=True)
    for old in os.listdir(OPTIONS.shots):
        if old.endswith((".png", ".log")):
            os.remove(os.path.join(OPTIONS.shots, old))

    # pyatspi 2.46 calls libatspi functions that newer libatspi deprecates.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    # A ctest timeout or a Ctrl-C ends the run through the teardown below.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    width, height = (int(n) for n in OPTIONS.screen.split("x"))
    DESKTOP = desktop.Desktop(OPTIONS.dpi, width, height)
    ok = False
    try:
        DESKTOP.start()
        boxes.use_session(DESKTOP)
        result = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2).result
        ok = result.wasSuccessful()
    finally:
        DESKTOP.stop()
        left = DESKTOP.leftovers()
        if left:
            print("processes of the session left running: %s" % left, file=sys.stderr)
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
