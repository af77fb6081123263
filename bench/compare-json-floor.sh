#!/usr/bin/env bash
# Whole-process `quillmark --json` against its floor, `iconv -f CP932 -t UTF-8` of the same
# generated statement, in paired runs; for each size given, with peak memory against the file's
# size, and each size's time against the first's. Builds nothing: pass the build folder.
set -euo pipefail

build=${1:?usage: compare-json-floor.sh BUILD_DIR [RUNS [RECORDS...]]}
runs=${2:-11}
shift $(($# < 2 ? $# : 2))
sizes=("${@:-100000}")
here=$(cd "$(dirname "$0")" && pwd)
quillmark=$build/src/quillmark
generator=$build/bench/quillmark_make_statement
# shellcheck source=paired-runs.sh
source "$here/paired-runs.sh"
require_built "$quillmark" "$generator"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first_ms=
for records in "${sizes[@]}"; do
    statement=$work/202501meisai.csv
    "$generator" "$records" "$statement"
    bytes=$(stat -c %s "$statement")
    printf '\n%d records, %.1f MB of code page 932\n' "$records" "$(awk -v b="$bytes" 'BEGIN { print b / 1e6 }')"
    floor=(iconv -f CP932 -t UTF-8 "$statement")
    ours=("$quillmark" --json "$statement")
    paired_runs "$runs" "iconv -f CP932 -t UTF-8" "quillmark --json"
    ms=$(median "$work/ours.runs" 1)
    peak=$(awk '$5 > peak { peak = $5 } END { print peak }' "$work/ours.runs")
    awk -v p="$peak" -v b="$bytes" 'BEGIN { printf "peak memory: %.2f x the file\n", p * 1024 / b }'
    if [[ -z $first_ms ]]; then
        first_ms=$ms first_records=$records
    else
        awk -v t="$ms" -v f="$first_ms" -v n="$records" -v m="$first_records" \
            'BEGIN { printf "time: %.2f x the %d-record run, for %.0f x the records\n", t / f, m, n / m }'
    fi
    rm -f "$statement"
done
