#!/bin/sh
# Installs the Debian 12 packages Quillmark needs to build and run; with --package those that
# building its Debian package needs too, and with --tests those its tests need (the package's
# test, and the accounting programs that check the exports, among them); skips what is present.
set -eu
packages="build-essential cmake ninja-build pkg-config
qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libicu-dev libsqlite3-dev libssl-dev
fonts-noto-cjk"
package_tools="dpkg-dev file"
case "${1:-}" in
--package)
    packages="$packages $package_tools"
    ;;
--tests)
    packages="$packages $package_tools libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
xvfb xauth x11-utils dbus dbus-bin dbus-daemon chromium poppler-utils desktop-file-utils appstream
python3 lintian man-db xdg-utils libglib2.0-bin at-spi2-core python3-pyatspi
hledger ledger beancount ofx"
    ;;
esac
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
