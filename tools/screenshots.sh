#!/bin/sh
# Pictures of the window as a user sees it at its first start (no settings file): every main tab
# at 1024x768, 1366x768 and 1920x1080, each at the scale factors 1, 1.5 and 2, and every look at
# 1366x768. Three statements are open. Look at them: nothing may be cut or overlap.
# Needs Xvfb, xdotool, xwd (x11-apps) and convert (imagemagick).
# usage: screenshots.sh QUILLMARK OUT_DIR
set -eu
# shellcheck source=../tests/e2e/start-xvfb.sh
. "$(dirname "$0")/../tests/e2e/start-xvfb.sh"
quillmark=$1
out=$2
for tool in Xvfb xdotool xwd convert iconv; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done
mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/screenshots.XXXXXX")
server=""
program=""
trap 'kill $program $server 2>/dev/null || true; rm -rf "$work"' EXIT

statement() { # MONTH FILE
    {
        printf ',,"今回のお支払日"," 2025/%s/10"\r\n' "$1"
        printf ',,"今回のお支払金額合計(￥)","1,287,654"\r\n'
        printf ',,"うち国内ご利用金額合計(￥)","1,234,567"\r\n'
        printf ',,"うち海外ご利用金額合計(￥)","53,087"\r\n'
        printf '"【ご利用明細】"\r\n'
        printf '"ご利用者","カテゴリ","ご利用日","ご利用先など","ご利用金額(￥)","支払区分",'
        printf '"今回回数","訂正サイン","お支払い金額(￥)","国内／海外","摘要","備考"\r\n'
        for day in 01 02 03 04 05 06 07 08 09 10 11 12; do
            printf '"本人","ショッピング"," 2024/12/%s","ヨドバシカメラ　マルチメディアＡｋｉｂａ","102,880",' "$day"
            printf '"分割","2回目","","102,880","国内","",""\r\n'
            printf '"家族会員","ショッピング"," 2024/12/%s","ＡＭＡＺＯＮ．ＣＯ．ＪＰ","3,980",' "$day"
            printf '"1回","","","3,980","国内","",""\r\n'
            printf '"本人","ショッピング"," 2024/12/%s","APPLE.COM/BILL","1,490",' "$day"
            printf '"1回","","","1,490","海外","USD 9.99",""\r\n'
        done
    } | iconv -f UTF-8 -t CP932 > "$2"
}
statement 01 "$work/202501meisai.csv"
statement 02 "$work/202502meisai.csv"
statement 03 "$work/202503meisai.csv"

# shoot NAME WIDTH HEIGHT SCALE STYLE_INDEX: one start, a picture of each main tab.
shoot() {
    name=$1
    rm -rf "$work/config" "$work/data"
    mkdir -p "$work/config/Sorlumen/quillmark" "$work/tmp"
    if [ "$5" -ge 0 ]; then
        printf '[OPTION]\nStyleIndex=%s\n' "$5" > "$work/config/Sorlumen/quillmark/quillmark.ini"
    fi
    start_xvfb "${2}x${3}"
    DISPLAY=":$display" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TMPDIR="$work/tmp" QT_SCALE_FACTOR="$4" \
        "$quillmark" "$work"/2025*.csv >/dev/null 2>&1 &
    program=$!
    window=""
    for _ in $(seq 100); do
        window=$(DISPLAY=":$display" xdotool search --onlyvisible --pid "$program" 2>/dev/null |
            tail -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    sleep 1.5
    # No window manager gives it the keyboard.
    DISPLAY=":$display" xdotool windowfocus "$window"
    tab=1
    for tabName in settings statements analysis checks history help; do
        DISPLAY=":$display" xdotool key "alt+$tab"
        sleep 0.7
        DISPLAY=":$display" xwd -root -silent | convert xwd:- "$out/$name-$tab-$tabName.png"
        tab=$((tab + 1))
    done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    program=""
    server=""
}

for size in 1024x768 1366x768 1920x1080; do
    for scale in 1 1.5 2; do
        shoot "first-start-$size-x$scale" "${size%x*}" "${size#*x}" "$scale" -1
    done
done
look=0
for name in polar-light polar-dark windows10 windows; do
    shoot "look-$name" 1366 768 1 "$look"
    look=$((look + 1))
done
echo "pictures in $out"
