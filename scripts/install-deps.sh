#!/bin/sh
# Installs the Debian 12 packages Quillmark needs to build and run, and with --tests those its
# tests need too; skips what is present.
set -eu
packages="build-essential cmake ninja-build pkg-config
qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
fonts-noto-cjk"
if [ "${1:-}" = "--tests" ]; then
    packages="$packages libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
xvfb xauth dbus dbus-bin dbus-daemon chromium poppler-utils desktop-file-utils appstream python3"
fi
missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086
$sudo apt-get install -y -q --no-install-recommends $missing
