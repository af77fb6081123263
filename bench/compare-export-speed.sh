#!/usr/bin/env bash
# Wall time of `quillmark --export` against `quillmark --json` written to a file, on one generated
# statement, in turn RUNS times each. Builds nothing: pass the build folder.
set -euo pipefail

build=${1:?usage: compare-export-speed.sh BUILD_DIR [RUNS] [RECORDS] [FORMAT]}
runs=${2:-11}
records=${3:-100000}
format=${4:-hledger}
here=$(cd "$(dirname "$0")" && pwd)
quillmark=$build/src/quillmark
generator=$build/bench/quillmark_make_statement
# shellcheck source=paired-runs.sh
source "$here/paired-runs.sh"
require_built "$quillmark" "$generator"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
statement=$work/202501meisai.csv
"$generator" "$records" "$statement"

# Both write a file of what they read beside it.
floor=(sh -c 'exec "$0" --json "$1" > "$2"' "$quillmark" "$statement" "$work/statement.json")
ours=("$quillmark" --export "$format" "$work/statement.$format" "$statement")
paired_runs "$runs" "--json > file" "--export $format"
