#!/bin/sh
# Builds the Debian package in a Release tree of its own, checks it with lintian, installs it on
# this machine with apt-get, runs the installed program without and with a window, and removes it
# again, checking that nothing of it is left.
# usage: check-package.sh SOURCE_DIR PACKAGE_BUILD_DIR QUILLMARK
#   QUILLMARK is the build tree's program, whose output the installed one must match.
# Exits 77 (skipped) unless run as root with apt-get and dpkg at hand.
set -eu
source=$1
build=$2
built=$3

if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1 ||
    ! command -v dpkg >/dev/null 2>&1; then
    echo "skipped: installing a package needs root, apt-get and dpkg"
    exit 77
fi
fail() {
    echo "$*" >&2
    exit 1
}
for tool in lintian xvfb-run xwininfo iconv readelf; do
    command -v $tool >/dev/null 2>&1 ||
        fail "$tool is missing; scripts/install-deps.sh --tests installs it"
done
if dpkg-query -W -f='${Status}' quillmark 2>/dev/null | grep -q installed; then
    fail "quillmark is installed already; remove it (apt-get remove --purge quillmark) first"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-package.XXXXXX")
installed=no
cleanup() {
    [ $installed = no ] ||
        apt-get remove --purge -y -q -o DPkg::Lock::Timeout=300 quillmark >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive

echo "== building the package"
QUILLMARK_JOBS=2 "$source/scripts/package.sh" "$build" >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "the package did not build"; }
deb=$(tail -n 1 "$work/build.log")
[ -f "$deb" ] || fail "no package: $deb"

echo "== lintian"
# A warning the package keeps is overridden in it, with its reason (packaging/lintian-overrides).
# It exits 2 on errors, 1 when it could not check at all.
status=0
lintian --display-info --show-overrides "$deb" >"$work/lintian" 2>&1 || status=$?
cat "$work/lintian"
[ $status -ne 1 ] || fail "lintian could not check the package"
if [ $status -ne 0 ] || grep -q '^[EW]:' "$work/lintian"; then
    fail "lintian found errors or warnings"
fi

echo "== installing $deb"
cd "$(dirname "$deb")"
installed=yes
apt-get install -y -q -o DPkg::Lock::Timeout=300 "./$(basename "$deb")" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get could not install the package"; }
cd "$work"
dpkg -L quillmark >"$work/owned"
[ "$(command -v quillmark)" = /usr/bin/quillmark ] || fail "quillmark is not /usr/bin/quillmark"
for file in /usr/lib/quillmark/libquillmark_core.so /usr/lib/quillmark/libquillmark_gui.so \
    /usr/lib/quillmark/libquillmark_library.so /usr/lib/quillmark/libquillmark_library_runs.so \
    /usr/share/applications/example.sorlumen.Quillmark.desktop \
    /usr/share/metainfo/example.sorlumen.Quillmark.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/example.sorlumen.Quillmark.svg \
    /usr/share/quillmark/quillmark.html /usr/share/man/man1/quillmark.1.gz \
    /usr/share/doc/quillmark/copyright; do
    grep -qx "$file" "$work/owned" || fail "the package does not hold $file"
done

echo "== run paths"
# The program finds its libraries through its own run path, never through one into a build tree.
for file in /usr/bin/quillmark /usr/lib/quillmark/*.so; do
    readelf -d "$file" >"$work/dynamic"
    ! grep -q '(RPATH)' "$work/dynamic" || fail "$file has an RPATH"
    ! grep -q "$source\|$build" "$work/dynamic" || fail "$file points into the build tree"
done
# shellcheck disable=SC2016
readelf -d /usr/bin/quillmark | grep -q 'Library runpath: \[\$ORIGIN/../lib/quillmark\]' ||
    fail "/usr/bin/quillmark does not look for its libraries in /usr/lib/quillmark"
env -u LD_LIBRARY_PATH ldd /usr/bin/quillmark >"$work/ldd"
! grep -q 'not found' "$work/ldd" || { cat "$work/ldd" >&2; fail "a library is not found"; }
grep -q 'libquillmark_core.so => /usr/bin/../lib/quillmark/' "$work/ldd" ||
    { cat "$work/ldd" >&2; fail "the core is not taken from /usr/lib/quillmark"; }

echo "== the installed program without a window"
version=$(dpkg-query -W -f='${Version}' quillmark)
[ "$(quillmark --version)" = "quillmark $version" ] || fail "--version does not say $version"
# A statement in code page 932 as the card service writes it, and one with a broken date.
row() {
    printf '"本人","ショッピング"," %s","%s","%s","1回","","","%s","%s","%s",""\r\n' "$@"
}
statement() {
    printf ',,"今回のお支払日"," %s"\r\n' "$1"
    printf ',,"今回のお支払金額合計(￥)","%s"\r\n' "$2"
    printf ',,"うち国内ご利用金額合計(￥)","%s"\r\n' "$3"
    printf ',,"うち海外ご利用金額合計(￥)","%s"\r\n' "$4"
    printf '"【ご利用明細】"\r\n'
    printf '"ご利用者","カテゴリ","ご利用日","ご利用先など","ご利用金額(￥)","支払区分",'
    printf '"今回回数","訂正サイン","お支払い金額(￥)","国内／海外","摘要","備考"\r\n'
}
{
    statement 2025/01/10 3,734 1,234 2,500
    row 2024/12/01 "ＡＢＣ書店 <b>本</b>" 1,234 1,234 国内 ""
    row 2024/12/05 "CAFE & BAR" 2,500 2,500 海外 "USD 16.50"
} | iconv -f UTF-8 -t CP932 >"$work/202501meisai.csv"
{
    statement 2025/02/10 500 500 0
    row 2025/13/40 "駅前ストア" 500 500 国内 ""
} | iconv -f UTF-8 -t CP932 >"$work/202502meisai.csv"
files="$work/202501meisai.csv $work/202502meisai.csv"

same_run() { # what, then the arguments of both runs
    what=$1
    shift
    status=0
    quillmark "$@" >"$work/installed.$what" 2>"$work/installed.$what.err" || status=$?
    built_status=0
    "$built" "$@" >"$work/built.$what" 2>"$work/built.$what.err" || built_status=$?
    [ $status = $built_status ] ||
        fail "$what: the installed program exits $status, the build tree's $built_status"
    cmp -s "$work/installed.$what" "$work/built.$what" ||
        { diff "$work/built.$what" "$work/installed.$what" >&2; fail "$what: the outputs differ"; }
    cmp -s "$work/installed.$what.err" "$work/built.$what.err" ||
        { diff "$work/built.$what.err" "$work/installed.$what.err" >&2;
          fail "$what: the messages differ"; }
    echo "$what: same output, exit status $status"
}
# shellcheck disable=SC2086
same_run json --json $files
grep -q '"loaded": *false' "$work/installed.json" || fail "the broken statement was read"
# The library's runs load their module from /usr/lib/quillmark; an empty data folder stays empty.
mkdir "$work/no-library"
export XDG_DATA_HOME="$work/no-library"
same_run history --history
unset XDG_DATA_HOME
[ -z "$(ls -A "$work/no-library")" ] || fail "--history made a library"

# The pages differ in the time they were written (in a comment and on the page) and in where
# their icons lie.
mkdir "$work/installed-page" "$work/built-page"
page_run() {
    program=$1
    folder=$2
    "$program" --html "$folder/page.html" --sort -5 --half-width "$work/202501meisai.csv" ||
        fail "html: $program did not write the page"
    sed -e '/^Generated [0-9/]* [0-9:]* By /d' -e 's|作表日時：[0-9/]*([^)]*) [0-9:]*|作表日時：|' \
        -e "s|file://$folder/page.ico|ICON|" \
        "$folder/page.html" >"$folder/normalised.html"
}
page_run quillmark "$work/installed-page"
page_run "$built" "$work/built-page"
[ "$(wc -l <"$work/installed-page/page.html")" -gt 10 ] ||
    fail "the installed program wrote no page"
cmp -s "$work/installed-page/normalised.html" "$work/built-page/normalised.html" ||
    { diff "$work/built-page/normalised.html" "$work/installed-page/normalised.html" >&2;
      fail "html: the pages differ"; }
cmp -s "$work/installed-page/page.ico" "$work/built-page/page.ico" || fail "html: the icons differ"
echo "html: same page, but for its time and its icon's place"

# The charts are drawn by the window's library, which the program loads from /usr/lib/quillmark.
chart_run() { # program, then where the drawing goes
    env -u DISPLAY "$1" --chart breakdown "$2" --by category "$work/202501meisai.csv" ||
        fail "chart: $1 did not draw the chart"
}
chart_run quillmark "$work/installed.svg"
chart_run "$built" "$work/built.svg"
cmp -s "$work/installed.svg" "$work/built.svg" || fail "chart: the drawings differ"
grep -q '<svg' "$work/installed.svg" || fail "chart: the installed program drew no SVG"
echo "chart: same drawing"

echo "== the installed window"
home="$work/home"
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/tmp"
chmod 700 "$home/runtime"
# shellcheck disable=SC2016
# xwininfo prints the title in the locale's encoding.
env -u QT_QPA_PLATFORM -u LD_LIBRARY_PATH LC_ALL=C.UTF-8 HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" \
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
        quillmark "$1" >"$2/window.log" 2>&1 &
        pid=$!
        tries=0
        shown() {
            window=$(xwininfo -root -tree 2>/dev/null |
                sed -n "s/^ *\(0x[0-9a-f]*\) \"クイルマーク\": (\"quillmark\".*/\1/p")
            [ -n "$window" ] && xwininfo -id "$window" | grep -q "Map State: IsViewable"
        }
        until shown; do
            tries=$((tries + 1))
            if [ $tries -gt 60 ] || ! kill -0 $pid 2>/dev/null; then
                kill -KILL $pid 2>/dev/null
                echo "no window showed" >&2
                exit 1
            fi
            sleep 0.5
        done
        kill -TERM $pid
        status=0
        wait $pid || status=$?
        [ $status -eq 0 ] || { echo "the window exited $status on SIGTERM" >&2; exit 1; }
    ' window "$work/202501meisai.csv" "$work" ||
    { cat "$work/window.log" >&2; fail "the installed window did not start and close"; }
# Closing ran the close procedure: the settings were written, and nothing is left behind.
[ -f "$home/config/Sorlumen/quillmark/quillmark.ini" ] || fail "the window saved no settings"
[ -z "$(ls -A "$home/tmp")" ] || fail "the window left files in its temporary folder"
echo "window: shown, closed by SIGTERM, settings saved"
# The statement library, once the window has stored the statement, is its owner's alone.
library="$home/data/Sorlumen/quillmark/library.sqlite3"
if [ -e "$library" ]; then
    [ "$(stat -c %a "$library")" = 600 ] || fail "the statement library is not 0600"
    [ "$(stat -c %a "$(dirname "$library")")" = 700 ] || fail "the library's folder is not 0700"
fi

echo "== removing the package"
# Folders no other package holds are the package's own, and must go with it.
: >"$work/files"
: >"$work/own-folders"
while read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        owners=$(dpkg-query -S "$path" 2>/dev/null | sed 's/: .*//')
        [ "$owners" != quillmark ] || echo "$path" >>"$work/own-folders"
    else
        echo "$path" >>"$work/files"
    fi
done <"$work/owned"
apt-get remove --purge -y -q -o DPkg::Lock::Timeout=300 quillmark >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get could not remove the package"; }
installed=no
left=""
while read -r path; do
    if [ -e "$path" ] || [ -L "$path" ]; then left="$left $path"; fi
done <"$work/files"
while read -r path; do
    [ ! -e "$path" ] || left="$left $path"
done <"$work/own-folders"
[ -z "$left" ] || fail "left after removal:$left"
# The statement library is the user's data: purging the package leaves it.
if [ -n "${library:-}" ] && [ -d "$(dirname "$library")" ]; then
    [ -n "$(ls -A "$(dirname "$library")")" ] || fail "purging removed the statement library"
fi
! dpkg-query -W quillmark >/dev/null 2>&1 || fail "dpkg still knows quillmark after purging it"
[ -z "$(ls /var/lib/dpkg/info/quillmark.* 2>/dev/null)" ] || fail "dpkg's records of it are left"
echo "removed: $(wc -l <"$work/files") files and $(wc -l <"$work/own-folders") folders gone"
echo "1 passed, 0 failed"
