#!/usr/bin/python3
"""The program as `cmake --install --prefix /usr` puts it into a staging
folder (DESTDIR): exactly the files a desktop program needs, a desktop
entry and metainfo that their validators pass, and an icon that the entry
and the theme agree on.

    /usr/bin/python3 test_installed.py --root STAGING
"""

import argparse
import os
import stat
import struct
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import layout  # noqa: E402

ROOT = None


def path(relative):
    return os.path.join(ROOT, relative)


def read(relative):
    with open(path(relative), encoding="utf-8") as f:
        return f.read()


def validate(argv):
    """Runs a validator; its exit status and its output, both streams."""
    try:
        done = subprocess.run(argv, capture_output=True, text=True, timeout=60)
    except FileNotFoundError:
        raise AssertionError("%s is missing: scripts/setup.sh --tests installs it" % argv[0])
    return done.returncode, done.stdout + done.stderr


class Installed(unittest.TestCase):

    def test_exactly_the_desktop_programs_files(self):
        found = set()
        for folder, _, files in os.walk(ROOT):
            for name in files:
                found.add(os.path.relpath(os.path.join(folder, name), ROOT))
        self.assertEqual(found, layout.FILES)
        mode = os.stat(path(layout.PROGRAM)).st_mode
        self.assertTrue(mode & stat.S_IXOTH, "the program is not executable by all")

    def test_desktop_entry_passes_its_validator(self):
        status, output = validate(["desktop-file-validate", path(layout.DESKTOP_ENTRY)])
        self.assertEqual(status, 0, output)
        # Hints (such as two main categories) are advice, not faults.
        faults = [line for line in output.splitlines() if ": error:" in line or ": warning:" in line]
        self.assertEqual(faults, [], output)

    def test_metainfo_passes_its_validator(self):
        status, output = validate(["appstreamcli", "validate", "--no-net", path(layout.METAINFO)])
        self.assertEqual(status, 0, output)
        faults = [line for line in output.splitlines() if line.startswith(("E:", "W:"))]
        self.assertEqual(faults, [], output)

    def test_entry_starts_the_installed_program_with_its_icon(self):
        entry = layout.desktop_entry(read(layout.DESKTOP_ENTRY))
        self.assertEqual(entry.get("Name"), "Тубалон")
        self.assertEqual(entry.get("Exec", "").split()[0], os.path.basename(layout.PROGRAM),
                         "Exec must name the program in the system's PATH")
        self.assertEqual(entry.get("Terminal"), "false")
        self.assertEqual(entry.get("Icon"), layout.ID, "the icon's theme name is the id")
        categories = set(entry.get("Categories", "").split(";"))
        self.assertLessEqual({"Education", "Science", "Chemistry"}, categories)
        for key in ("GenericName", "Comment", "Keywords"):
            self.assertRegex(entry.get(key, ""), "[а-яё]", "%s in Russian" % key)

    def test_metainfo_launches_the_entry(self):
        component = ElementTree.fromstring(read(layout.METAINFO))
        self.assertEqual(component.get("type"), "desktop-application")
        self.assertEqual(component.findtext("id"), layout.ID)
        launchable = component.find("launchable")
        self.assertEqual((launchable.get("type"), launchable.text),
                         ("desktop-id", os.path.basename(layout.DESKTOP_ENTRY)))
        self.assertIsNotNone(component.find("content_rating[@type='oars-1.1']"))
        # No licence has been chosen for the program; none may be claimed.
        self.assertIsNone(component.find("project_license"))
        for key in ("name", "summary", "description"):
            self.assertRegex("".join(component.find(key).itertext()), "[а-яё]",
                             "%s in Russian" % key)

    def test_each_icon_is_the_size_its_folder_says(self):
        for size in layout.ICON_SIZES:
            with self.subTest(size=size):
                with open(path(layout.icon(size)), "rb") as f:
                    header = f.read(26)
                self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n", "not a PNG")
                width, height, _, colour_type = struct.unpack(">IIBB", header[16:26])
                self.assertEqual((width, height), (size, size))
                self.assertEqual(colour_type, 6, "an icon needs an alpha channel (RGBA)")


def main():
    global ROOT
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", required=True, help="the staging folder (DESTDIR)")
    options, rest = parser.parse_known_args()
    ROOT = options.root
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
