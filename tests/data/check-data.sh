#!/bin/sh
# Checks the desktop files and the manual with the desktop's own tools, and where an install puts
# them. A missing tool fails the check: CI installs them all (scripts/install-deps.sh --tests).
# usage: check-data.sh desktop-entry|metainfo|manual SOURCE_DIR VERSION
#        check-data.sh man-page SOURCE_DIR QUILLMARK
#        check-data.sh install SOURCE_DIR BUILD_DIR CMAKE DATADIR OUTPUT_DIR
set -eu
what=$1
source=$2
id=example.sorlumen.Quillmark
sizes="16 24 32 48 64 128 256"

need() {
    command -v "$1" >/dev/null 2>&1 ||
        { echo "$1 is missing; scripts/install-deps.sh --tests installs it" >&2; exit 1; }
}
fail() {
    echo "$*" >&2
    exit 1
}

case $what in
desktop-entry)
    need desktop-file-validate
    entry="$source/data/$id.desktop"
    # The validator reports hints on standard output and errors with a failing status.
    report=$(desktop-file-validate "$entry" 2>&1) || fail "$report"
    [ -z "$report" ] || fail "$report"
    # The icon the entry names is the one the program names and the one installed.
    icon=$(sed -n 's/.*iconName = QStringLiteral("\(.*\)");/\1/p' "$source/src/core/text/AppTexts.h")
    [ "$icon" = "$id" ] || fail "the program's icon is \"$icon\", the files are named $id"
    grep -qx "Icon=$id" "$entry" || fail "the entry does not name the icon $id"
    grep -qx 'Exec=quillmark %F' "$entry" || fail "the entry does not start quillmark with its files"
    ;;
metainfo)
    need appstreamcli
    version=$3
    metainfo="$source/data/$id.metainfo.xml"
    report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "$report"
    # Information and pedantic lines are fine; warnings and errors are not.
    if printf '%s\n' "$report" | grep -q '^[EW]:'; then
        fail "$report"
    fi
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the record does not launch $id.desktop"
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "the record has no release $version, the version being built"
    ;;
manual)
    need python3
    python3 "$source/tests/data/check_manual.py" "$source/doc/quillmark.html" "$source"
    ;;
man-page)
    need man
    program=$3
    page="$source/doc/quillmark.1"
    # man reports what groff could not set, as lintian does for a package.
    report=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
        "$page" 2>&1 >/dev/null) || fail "$report"
    [ -z "$report" ] || fail "$report"
    # Every option the program's help lists has its place in the manual page.
    missing=""
    for option in $("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
        grep -q -- "$(printf '%s' "$option" | sed 's/-/\\\\-/g')" "$page" ||
            missing="$missing $option"
    done
    [ -z "$missing" ] || fail "the manual page does not describe:$missing"
    ;;
install)
    build=$3
    cmake=$4
    datadir=$5
    output=$6
    need python3
    prefix=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-install.XXXXXX")
    trap 'rm -rf "$prefix"' EXIT
    "$cmake" --install "$build" --prefix "$prefix" >/dev/null
    share="$prefix/$datadir"
    missing=""
    for file in "applications/$id.desktop" "metainfo/$id.metainfo.xml" \
        "icons/hicolor/scalable/apps/$id.svg" "quillmark/quillmark.html" \
        man/man1/quillmark.1.gz doc/quillmark/copyright; do
        [ -f "$share/$file" ] || missing="$missing $datadir/$file"
    done
    for file in bin/quillmark lib/quillmark/libquillmark_core.so \
        lib/quillmark/libquillmark_gui.so; do
        [ -f "$prefix/$file" ] || missing="$missing $file"
    done
    for size in $sizes; do
        [ -f "$share/icons/hicolor/${size}x$size/apps/$id.png" ] ||
            missing="$missing $datadir/icons/hicolor/${size}x$size/apps/$id.png"
    done
    [ -z "$missing" ] || fail "not installed:$missing"
    # Each render has the size of the folder it lies in.
    python3 - "$share/icons/hicolor" "$id" $sizes <<'PY' || exit 1
import struct, sys
folder, name, sizes = sys.argv[1], sys.argv[2], sys.argv[3:]
bad = []
for size in sizes:
    with open(f"{folder}/{size}x{size}/apps/{name}.png", "rb") as png:
        head = png.read(24)
    width, height = struct.unpack(">II", head[16:24])
    if head[:8] != b"\x89PNG\r\n\x1a\n" or (width, height) != (int(size), int(size)):
        bad.append(f"{size}x{size} holds a {width}x{height} image")
print("\n".join(bad), file=sys.stderr)
sys.exit(1 if bad else 0)
PY
    # The installed program finds its core through its run path, wherever the prefix is.
    version=$(env -u LD_LIBRARY_PATH "$prefix/bin/quillmark" --version) ||
        fail "the installed program does not start"
    case $version in "quillmark "*) ;; *) fail "the installed program says \"$version\"" ;; esac
    # The help button finds the manual beside the program in the build tree too.
    cmp -s "$source/doc/quillmark.html" "$output/quillmark.html" ||
        fail "the build tree's $output/quillmark.html is not the manual"
    ;;
*)
    fail "unknown check $what"
    ;;
esac
