#!/usr/bin/python3
"""Starting where no display can be opened: one clear line on standard
error and exit status 1, not Qt's abort with its advice to reinstall.

    /usr/bin/python3 test_no_display.py --program PATH
"""

import argparse
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
# Variables that would lead Qt to a display or another platform.
_SCRUBBED = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")


def unused_display():
    """A display number that no X server on this machine listens on."""
    for number in range(77, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % number) \
                and not os.path.exists("/tmp/.X%d-lock" % number):
            return ":%d" % number
    raise AssertionError("no unused display number")


class NoDisplay(unittest.TestCase):

    def start(self, **env):
        environment = {k: v for k, v in os.environ.items() if k not in _SCRUBBED}
        environment.update(env)
        with tempfile.TemporaryDirectory() as folder:
            done = subprocess.run([PROGRAM], env=environment, cwd=folder, capture_output=True,
                                  stdin=subprocess.DEVNULL, timeout=30)
            left = os.listdir(folder)
        return done, done.stderr.decode("utf-8"), left

    def test_says_why_and_exits_1(self):
        display = unused_display()
        cases = (
            ("DISPLAY unset", {}, "DISPLAY"),
            ("DISPLAY empty", {"DISPLAY": ""}, "DISPLAY"),
            ("no X server at DISPLAY", {"DISPLAY": display}, "«%s»" % display),
        )
        for name, env, names in cases:
            with self.subTest(name):
                done, stderr, left = self.start(**env)
                self.assertEqual(done.returncode, 1, "exit status; stderr: %r" % stderr)
                lines = stderr.splitlines()
                self.assertEqual(len(lines), 1, "one line on stderr: %r" % stderr)
                self.assertIn("графический рабочий стол", lines[0])
                self.assertIn(names, lines[0])
                self.assertNotIn("einstall", stderr)
                self.assertEqual(done.stdout, b"")
                self.assertEqual(left, [], "files left in the working folder (a core?)")


def main():
    global PROGRAM
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    options, rest = parser.parse_known_args()
    PROGRAM = options.program
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
