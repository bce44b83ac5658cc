#!/usr/bin/python3
"""The packaged program's main window as a desktop sees it, in the desktop
tests' private X session: its class is the one the desktop entry names, so
that task bars group it under the menu entry, and it carries the installed
icon.

    /usr/bin/python3 test_packaged_window.py --root UNPACKED

UNPACKED is the package's tree as `dpkg-deb -x` unpacks it.
"""

import argparse
import os
import re
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "desktop"))

import desktop  # noqa: E402
import layout  # noqa: E402

ROOT = None
APPEAR_SECONDS = 10


def window_icons(text):
    """The images of _NET_WM_ICON as printed by xprop in decimal: a list of
    (width, height, ARGB pixels)."""
    numbers = [int(n) for n in re.findall(r"\d+", text.partition("=")[2])]
    icons = []
    while len(numbers) >= 2:
        width, height = numbers[:2]
        icons.append((width, height, numbers[2:2 + width * height]))
        numbers = numbers[2 + width * height:]
    return icons


def png_pixels(path):
    """The PNG's pixels as ARGB numbers, decoded by ImageMagick."""
    raw = subprocess.run(["convert", path, "rgba:-"], capture_output=True, check=True,
                         timeout=30).stdout
    return [(raw[i + 3] << 24) | (raw[i] << 16) | (raw[i + 1] << 8) | raw[i + 2]
            for i in range(0, len(raw), 4)]


class PackagedWindow(unittest.TestCase):

    def setUp(self):
        self.session = desktop.Desktop(96)
        self.session.start()
        self.addCleanup(self.session.stop)
        log = os.path.join(os.path.dirname(ROOT), "window.log")
        self.program = desktop.Program(self.session, os.path.join(ROOT, layout.PROGRAM), log)
        self.addCleanup(self.program.stop)
        self.window = desktop.wait_until(lambda: self.session.visible_windows(self.program.pid),
                                         APPEAR_SECONDS, "the main window")[0]

    def test_class_and_icon_match_the_installed_entry(self):
        with open(os.path.join(ROOT, layout.DESKTOP_ENTRY), encoding="utf-8") as f:
            entry = layout.desktop_entry(f.read())
        classes = self.session.run(["xprop", "-id", str(self.window.id), "WM_CLASS"])
        # WM_CLASS is the instance name, then the class a task bar matches.
        self.assertEqual(re.findall(r'"([^"]*)"', classes)[1:], [entry["StartupWMClass"]],
                         classes)

        printed = self.session.run(["xprop", "-id", str(self.window.id),
                                    "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"])
        icons = {(w, h): pixels for w, h, pixels in window_icons(printed)}
        self.assertIn((48, 48), icons, "the title bar's icon sizes: %s" % sorted(icons))
        # Opaque pixels exactly as installed; edge pixels of the tile are
        # partly transparent, and their colour goes through rounding.
        shown = icons[(48, 48)]
        installed = png_pixels(os.path.join(ROOT, layout.icon(48)))
        self.assertEqual(len(shown), len(installed))
        differing = [i for i, (a, b) in enumerate(zip(shown, installed))
                     if (b >> 24 == 255 and a != b) or abs((a >> 24) - (b >> 24)) > 1]
        if differing:
            self.fail("%d pixels of the window's icon unlike the installed one, the first at "
                      "x, y = %d, %d" % (len(differing), differing[0] % 48, differing[0] // 48))


def main():
    global ROOT
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", required=True, help="the unpacked package")
    options, rest = parser.parse_known_args()
    ROOT = os.path.abspath(options.root)
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
