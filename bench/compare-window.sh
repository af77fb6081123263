#!/usr/bin/env bash
# The window showing a generated statement (100,000 records by default) until its first paint,
# against its floor, a Qt window showing one Japanese label until its first paint, in paired
# runs. Without a display it runs itself under xvfb-run. Builds nothing: pass the build folder.
set -euo pipefail

build=${1:?usage: compare-window.sh BUILD_DIR [RUNS [RECORDS]]}
runs=${2:-11}
records=${3:-100000}
here=$(cd "$(dirname "$0")" && pwd)
painter=$build/bench/quillmark_first_paint
bare=$build/bench/quillmark_bare_window
# shellcheck source=paired-runs.sh
source "$here/paired-runs.sh"
with_display "$0" "$@"
require_built "$painter" "$bare" "$build/bench/quillmark_make_statement"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own: no settings of the user's are read, nor anything left behind.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
statement=$work/202501meisai.csv
"$build/bench/quillmark_make_statement" "$records" "$statement"
floor=("$bare")
ours=("$painter" "$statement")
paired_runs "$runs" "Qt window, one Japanese label" "quillmark, $records records"
