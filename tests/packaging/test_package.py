#!/usr/bin/python3
"""The Debian package that `cpack -G DEB` makes: its control fields, its
Depends (from the binary, plus what only start-up loads) and its files.

    /usr/bin/python3 test_package.py --debs FOLDER --version 1.0

FOLDER holds the one .deb that cpack made.
"""

import argparse
import glob
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import layout  # noqa: E402

OPTIONS = None
DEB = None


def run(argv):
    try:
        return subprocess.run(argv, capture_output=True, text=True, check=True,
                              timeout=60).stdout
    except FileNotFoundError:
        raise AssertionError("%s is missing: scripts/setup.sh --tests installs it" % argv[0])


def field(name):
    return run(["dpkg-deb", "-f", DEB, name]).strip()


def depends():
    """The Depends as {package: version constraint or ""}; alternatives
    ("a | b") are kept whole under their first package."""
    parsed = {}
    for entry in field("Depends").split(","):
        match = re.fullmatch(r"\s*([a-z0-9][a-z0-9+.-]*)\s*(?:\(([^)]*)\))?.*", entry)
        if match is None:
            raise AssertionError("unreadable Depends entry %r" % entry)
        parsed[match.group(1)] = (match.group(2) or "").strip()
    return parsed


def xcb_plugin_package():
    """The package that holds Qt's xcb platform plugin on this system (in
    Debian 12 the Qt GUI library's own package)."""
    owner = run(["dpkg-query", "-S", "*/qt6/plugins/platforms/libqxcb.so"])
    return owner.splitlines()[0].split(":", 1)[0].strip()


class Package(unittest.TestCase):

    def test_control_fields(self):
        self.assertEqual(field("Package"), "tubalon")
        self.assertEqual(field("Version"), OPTIONS.version, "the version is the project's")
        self.assertEqual(field("Architecture"), run(["dpkg", "--print-architecture"]).strip())
        self.assertRegex(field("Maintainer"), r"^[^<>]+ <[^@<>\s]+@[^@<>\s]+>$")
        description = field("Description").splitlines()
        self.assertGreaterEqual(len(description), 2, "a summary and a longer description")
        self.assertTrue(all(line.startswith(" ") for line in description[1:]), description)

    def test_depends_on_qt_from_the_binary_and_on_what_start_up_loads(self):
        found = depends()
        # dpkg-shlibdeps gives each library the version the binary needs;
        # without it there would be no Qt here at all.
        for library in ("libqt6core6", "libqt6gui6", "libqt6widgets6", "libc6"):
            with self.subTest(library=library):
                self.assertIn(library, found)
                self.assertRegex(found[library], r"^>= \S+$")
        # What the linker cannot see: the platform plugin Qt loads at start,
        # the fonts the windows ask for, and Qt's translations of the
        # message-box buttons.
        for package in (xcb_plugin_package(), "fonts-liberation", "qt6-translations-l10n"):
            self.assertIn(package, found)
        # A name apt cannot find makes the package uninstallable; every one
        # is installed on the machine that built and tests it.
        for package in found:
            with self.subTest(package=package):
                status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package],
                                        capture_output=True, text=True).stdout
                self.assertTrue(status.endswith("installed"), "%s: %r" % (package, status))

    def test_holds_the_installed_files_owned_by_root(self):
        files = {}
        for line in run(["dpkg-deb", "-c", DEB]).splitlines():
            mode, owner, _size, _date, _time, name = line.split(None, 5)
            self.assertEqual(owner, "root/root", line)
            if not mode.startswith("d"):
                files[name[2:] if name.startswith("./") else name] = mode
        self.assertEqual(set(files), layout.FILES)
        for name, mode in files.items():
            with self.subTest(name=name):
                self.assertEqual(mode, "-rwxr-xr-x" if name == layout.PROGRAM else "-rw-r--r--")


def main():
    global OPTIONS, DEB
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--debs", required=True, help="the folder cpack wrote the package to")
    parser.add_argument("--version", required=True, help="the project's version")
    OPTIONS, rest = parser.parse_known_args()
    debs = glob.glob(os.path.join(OPTIONS.debs, "*.deb"))
    if len(debs) != 1:
        print("expected one .deb in %s, found %s" % (OPTIONS.debs, debs), file=sys.stderr)
        return 1
    DEB = debs[0]
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
