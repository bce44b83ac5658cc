#!/usr/bin/env bash
# Installs the Debian packages the program needs to build and run, and, with
# --tests, what its tests need too. Installs only what is missing, through sudo
# when not run as root.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev
  qt6-translations-l10n   # the words on message-box buttons
  fonts-liberation        # metric twins of Times New Roman and Courier New
)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(
    xvfb openbox xdotool x11-xserver-utils x11-utils imagemagick
    dbus dbus-x11 at-spi2-core python3 python3-pyatspi
    desktop-file-utils appstream dpkg-dev   # validators and the .deb's Depends
    tesseract-ocr tesseract-ocr-rus   # reads the final picture's names back
    libxcb-damage0-dev libxcb-xtest0-dev   # the desktop benchmark's first-paint timer
  )
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
