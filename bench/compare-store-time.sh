#!/usr/bin/env bash
# A generated statement (100,000 records by default) dropped on the window, RUNS times with the
# statement library storing and as many with storing turned off, in turn, each in a new home:
# the median time from the drop until the statement's list has painted, both ways (storing must
# not delay it), and the median time after that paint until the library had stored it. Without a
# display it runs itself under xvfb-run. Builds nothing: pass the build folder.
set -euo pipefail

build=${1:?usage: compare-store-time.sh BUILD_DIR [RUNS [RECORDS]]}
runs=${2:-11}
records=${3:-100000}
here=$(cd "$(dirname "$0")" && pwd)
timer=$build/bench/quillmark_store_time
# shellcheck source=paired-runs.sh
source "$here/paired-runs.sh"
with_display "$0" "$@"
require_built "$timer" "$build/bench/quillmark_make_statement"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
statement=$work/202501meisai.csv
"$build/bench/quillmark_make_statement" "$records" "$statement"

# One run in a home of its own, so that no library or settings of an earlier run are read.
drop() {
    rm -rf "${work:?}/home" "${work:?}/runtime"
    mkdir -p "$work/home" && mkdir -m 700 "$work/runtime"
    HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
        XDG_RUNTIME_DIR=$work/runtime "$timer" "$statement" "$records" "$@" 2> /dev/null
}

: > "$work/on"
: > "$work/off"
for ((i = 0; i < runs; i++)); do
    drop >> "$work/on"
    drop off >> "$work/off"
done
# "loaded X ms[, stored Y ms after]": the figure after the given word.
figure() {
    awk -v word="$2" '{ for (i = 1; i < NF; i++) if ($i == word) print $(i + 1) }' "$1" |
        sort -g | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}
printf 'loaded, storing off     %6.1f ms (median of %d)\n' "$(figure "$work/off" loaded)" "$runs"
printf 'loaded, storing on      %6.1f ms\n' "$(figure "$work/on" loaded)"
printf 'stored after the paint  %6.1f ms\n' "$(figure "$work/on" stored)"
