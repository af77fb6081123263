#!/bin/sh
# The display server ends under a shown window: the window closes as at the end of the session,
# its settings saved and its temporary pages wiped.
# usage: display-lost.sh QUILLMARK
set -eu
quillmark=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/display-lost.XXXXXX")
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/tmp"
server=""
# A free display number: Xvfb refuses one in use.
for display in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
done
DISPLAY=":$display" TMPDIR="$work/tmp" "$quillmark" >"$work/output" 2>&1 &
program=$!
# The window's page files exist once it has shown.
for _ in $(seq 100); do
    [ -n "$(ls "$work/tmp")" ] && break
    sleep 0.1
done
[ -n "$(ls "$work/tmp")" ] || { echo "the window did not start"; cat "$work/output"; exit 1; }
sleep 0.5
kill "$server"
wait "$program" || true
settings="$XDG_CONFIG_HOME/Sorlumen/quillmark/quillmark.ini"
grep -q '^\[POSITION\]' "$settings" || { echo "settings not saved"; exit 1; }
[ -z "$(ls "$work/tmp")" ] || { echo "temporary pages left: $(ls "$work/tmp")"; exit 1; }
echo "settings saved, pages wiped"
