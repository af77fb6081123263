#!/usr/bin/env bash
# The start-up of `quillmark --json` on a three-record statement against its floor, a program
# that makes its QCoreApplication and ends, in paired runs. Builds nothing: pass the build folder.
set -euo pipefail

build=${1:?usage: compare-start.sh BUILD_DIR [RUNS]}
runs=${2:-31}
here=$(cd "$(dirname "$0")" && pwd)
quillmark=$build/src/quillmark
# shellcheck source=paired-runs.sh
source "$here/paired-runs.sh"
require_built "$quillmark" "$build/bench/quillmark_make_statement" "$build/bench/quillmark_bare_start"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
statement=$work/202501meisai.csv
"$build/bench/quillmark_make_statement" 3 "$statement"
floor=("$build/bench/quillmark_bare_start")
ours=("$quillmark" --json "$statement")
paired_runs "$runs" "bare QCoreApplication" "quillmark --json, 3 records"
