#!/usr/bin/env bash
# Wall time of `quillmark --json` against the Python baseline on one generated statement,
# best of 5 runs each. Builds nothing: pass the build folder that holds both programs.
set -euo pipefail

build=${1:?usage: compare-json-speed.sh BUILD_DIR [RECORDS]}
records=${2:-100000}
here=$(cd "$(dirname "$0")" && pwd)
quillmark=$build/src/quillmark
generator=$build/bench/quillmark_make_statement
# shellcheck source=paired-runs.sh
source "$here/paired-runs.sh"
require_built "$quillmark" "$generator"

# The interpreter itself: a version manager's shim (pyenv) would add its own start-up to every run.
python=$(python3 -c 'import sys; print(sys.executable)')

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
statement=$work/202501meisai.csv
"$generator" "$records" "$statement"

# Both must do the same job, or the comparison means nothing.
"$quillmark" --json "$statement" > "$work/quillmark.json"
"$python" "$here/python_csv_baseline.py" "$statement" > "$work/python.json"
if ! cmp -s "$work/quillmark.json" "$work/python.json"; then
    echo "warning: the two programs wrote different JSON" >&2
fi

# Best wall time of 5 runs in microseconds; output goes to /dev/null.
best_us() {
    local best=0 start end elapsed
    for _ in 1 2 3 4 5; do
        start=$(date +%s%N)
        "$@" > /dev/null
        end=$(date +%s%N)
        elapsed=$(((end - start) / 1000))
        if ((best == 0 || elapsed < best)); then best=$elapsed; fi
    done
    echo "$best"
}

quillmark_us=$(best_us "$quillmark" --json "$statement")
python_us=$(best_us "$python" "$here/python_csv_baseline.py" "$statement")

bytes=$(stat -c %s "$statement")
awk -v py="$python" -v n="$records" -v b="$bytes" -v q="$quillmark_us" -v p="$python_us" 'BEGIN {
    printf "statement: %d records, %.1f MB\n", n, b / 1e6
    printf "quillmark --json:   %8.1f ms\n", q / 1000
    printf "python baseline:    %8.1f ms  (%s)\n", p / 1000, py
    printf "ratio python/quillmark: %.2fx\n", p / q
}'
