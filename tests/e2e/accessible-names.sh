#!/bin/sh
# The window as a screen reader sees it: on every main tab, each control that can take the focus
# and is showing has a name. Runs the program with one statement open under Xvfb, on a private
# session bus with its own accessibility bus, and walks its accessible tree.
# usage: accessible-names.sh QUILLMARK
set -eu
quillmark=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=start-xvfb.sh
. "$here/start-xvfb.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/accessible-names.XXXXXX")
server=""
trap 'kill $server 2>/dev/null || true; rm -rf "$work"' EXIT

# No settings or bus sockets of the user's are read or touched, also when run by hand.
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime" "$work/tmp"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp"

# A blank field in a shown column: a cell without text is named by its column, not counted.
{
    printf ',,"今回のお支払日"," 2025/01/10"\r\n'
    printf ',,"今回のお支払金額合計(￥)","3,703"\r\n'
    printf ',,"うち国内ご利用金額合計(￥)","3,703"\r\n'
    printf ',,"うち海外ご利用金額合計(￥)","0"\r\n'
    printf '"【ご利用明細】"\r\n'
    printf '"ご利用者","カテゴリ","ご利用日","ご利用先など","ご利用金額(￥)","支払区分","今回回数",'
    printf '"訂正サイン","お支払い金額(￥)","国内／海外","摘要","備考"\r\n'
    printf '"本人","ショッピング"," 2024/12/01","セブン－イレブン","1,234","1回","","","1,234","国内","",""\r\n'
    printf '"本人",""," 2024/12/02","東京電力エナジーパートナー","2,000","1回","","","2,000","国内","",""\r\n'
    printf '"家族","ショッピング"," 2024/12/03","スターバックスコーヒー","469","1回","","","469","国内","",""\r\n'
} | iconv -f UTF-8 -t CP932 >"$work/202501meisai.csv"

start_xvfb 1280x800
export DISPLAY=":$display"

# On the private bus: the accessibility bus and its registry, then the program, then the walk.
# python3-pyatspi is Debian's, so Debian's interpreter runs the walk whatever python3 is first.
status=0
# shellcheck disable=SC2016 # the script expands on the private bus
dbus-run-session --config-file="$here/../linux/session-bus.conf" -- sh -eu -c '
    quillmark=$1 here=$2 work=$3
    launcher="" registry="" program=""
    # The program writes its settings as it ends: it is waited for before its folders go.
    trap "kill \$program \$registry \$launcher 2>/dev/null || true; wait" EXIT
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$work/bus.log" 2>&1 &
    launcher=$!
    address=""
    for _ in $(seq 300); do
        address=$(dbus-send --session --dest=org.a11y.Bus --print-reply=literal \
            /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d " ") &&
            [ -n "$address" ] && break
        sleep 0.1
    done
    [ -n "$address" ] || { echo "the accessibility bus did not start"; cat "$work/bus.log"; exit 2; }
    /usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1 &
    registry=$!
    registered() {
        dbus-send --bus="$address" --dest=org.freedesktop.DBus --print-reply=literal / \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null |
            grep -q true
    }
    # A loaded machine can take several seconds to start it.
    for _ in $(seq 300); do
        registered && break
        sleep 0.1
    done
    registered || { echo "the registry did not start"; cat "$work/registry.log"; exit 2; }
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$quillmark" "$work/202501meisai.csv" >"$work/output" 2>&1 &
    program=$!
    status=0
    timeout 50 /usr/bin/python3 "$here/accessible-names.py" --sheet 202501meisai || status=$?
    [ "$status" -ne 124 ] || echo "the walk took longer than 50 seconds"
    if [ "$status" -gt 1 ]; then
        echo "what the program printed:"
        cat "$work/output"
    fi
    exit "$status"
' accessible-names "$quillmark" "$here" "$work" || status=$?
exit "$status"
