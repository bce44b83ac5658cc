"""What an installation of the program holds, under its prefix /usr: the
program, its desktop entry, its icon at each size and its metainfo, all
named by one id, and nothing else."""

ID = "ru.tubalon.Tubalon"
PROGRAM = "usr/bin/tubalon"
DESKTOP_ENTRY = "usr/share/applications/%s.desktop" % ID
METAINFO = "usr/share/metainfo/%s.metainfo.xml" % ID
ICON_SIZES = (48, 64, 128, 256)


def icon(size):
    return "usr/share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, ID)


FILES = {PROGRAM, DESKTOP_ENTRY, METAINFO} | {icon(size) for size in ICON_SIZES}


def desktop_entry(text):
    """The keys of the [Desktop Entry] group."""
    keys = {}
    group = None
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("["):
            group = line
        elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
            key, _, value = line.partition("=")
            keys[key.strip()] = value.strip()
    return keys
