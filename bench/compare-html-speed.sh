#!/usr/bin/env bash
# Wall time of `quillmark --html` against LibreOffice turning the same CSV into HTML, on one
# generated statement (200 lines by default), best of 5 runs each. Needs LibreOffice Calc
# (Debian: libreoffice-calc-nogui); builds nothing: pass the build folder.
set -euo pipefail

build=${1:?usage: compare-html-speed.sh BUILD_DIR [RECORDS]}
records=${2:-200}
quillmark=$build/src/quillmark
generator=$build/bench/quillmark_make_statement
command -v libreoffice >/dev/null || { echo "libreoffice not found" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
statement=$work/202501meisai.csv
"$generator" "$records" "$statement" >/dev/null

best() {
    local best_us=
    for _ in 1 2 3 4 5; do
        local start end took
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        took=$(((end - start) / 1000))
        if [[ -z $best_us || $took -lt $best_us ]]; then best_us=$took; fi
    done
    echo "$best_us"
}

ours=$(best "$quillmark" --html "$work/page.html" "$statement")
theirs=$(best env HOME="$work/home" libreoffice --headless --convert-to html --outdir "$work/lo" \
    "$statement")
printf 'statement: %d records\n' "$records"
awk -v ours="$ours" -v theirs="$theirs" 'BEGIN {
    printf "quillmark --html:        %8.1f ms\n", ours / 1000
    printf "libreoffice to html:     %8.1f ms\n", theirs / 1000
    printf "ratio libreoffice/ours:  %8.1fx\n", theirs / ours
}'
