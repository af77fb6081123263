#!/bin/sh
# Installs what is missing and builds the Debian package of Quillmark: a Release build for /usr in
# build-package/ (or the folder given), with Debian's hardening flags, packed by CPack, in
# QUILLMARK_JOBS (2 by default) compile jobs. Prints the package's path; install it with:
#   apt-get install ./build-package/quillmark_*.deb
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-package}
case $build in /*) ;; *) build="$PWD/$build" ;; esac
# Debian's flags map the current folder, here the source folder, to "." in the file names they
# leave in the program.
cd "$top"
"$top/scripts/install-deps.sh" --package
# Debian's flags for a package, without debugging information: the package is stripped.
cxxflags="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS |
    sed 's/\(^\| \)-g\( \|$\)/ /') $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DQUILLMARK_TESTS=OFF -DQUILLMARK_BENCH=OFF \
    -DQUILLMARK_FUZZ=OFF -DQUILLMARK_SANITIZE=OFF >/dev/null
cmake --build "$build" --parallel "${QUILLMARK_JOBS:-2}"
rm -f "$build"/quillmark_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/quillmark_*.deb
