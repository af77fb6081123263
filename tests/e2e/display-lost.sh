#!/bin/sh
# The display server ends under a shown window: the window closes as at the end of the session,
# its settings saved and its temporary pages wiped.
# usage: display-lost.sh QUILLMARK
set -eu
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=start-xvfb.sh
. "$here/start-xvfb.sh"
quillmark=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/display-lost.XXXXXX")
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/tmp"
server=""
start_xvfb 1280x800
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
