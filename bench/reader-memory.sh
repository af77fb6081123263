#!/usr/bin/env bash
# Peak memory of `quillmark --json` against the file's size, for files whose lines cost the
# reader most: 16 MB of line breaks alone, a statement's head followed by them, a million records
# with every field empty, the same as a spreadsheet program saves them again (which the reader
# first gives back in the card service's form), and a generated statement of 100,000 records. Builds nothing: pass the
# build folder. Needs GNU time.
set -euo pipefail

build=${1:?usage: reader-memory.sh BUILD_DIR}
quillmark=$build/src/quillmark
generator=$build/bench/quillmark_make_statement
for program in "$quillmark" "$generator"; do
    [[ -x $program ]] || { echo "missing $program (build with -DQUILLMARK_BENCH=ON)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
breaks() { head -c 16000000 /dev/zero | tr '\0' '\n'; }

breaks > "$work/breaks.csv"
"$generator" 0 "$work/head.csv"
breaks >> "$work/head.csv"
"$generator" 100000 "$work/statement.csv"
# Records with every field empty: the shortest lines that make rows.
"$generator" 0 "$work/empty-fields.csv"
(yes ',,,,,,,,,,,""' || true) | head -n 1000000 | sed 's/$/\r/' >> "$work/empty-fields.csv"
# A spreadsheet quotes no field that needs no quotes.
"$generator" 0 "$work/resaved-empty-fields.csv"
sed -i 's/"//g' "$work/resaved-empty-fields.csv"
(yes ',,,,,,,,,,,' || true) | head -n 1300000 | sed 's/$/\r/' >> "$work/resaved-empty-fields.csv"
# The same with line feeds alone: the shortest such records.
head -n 6 "$work/resaved-empty-fields.csv" | tr -d '\r' > "$work/resaved-lf.csv"
(yes ',,,,,,,,,,,' || true) | head -n 1400000 >> "$work/resaved-lf.csv"
/usr/bin/time -f %M -o "$work/time" "$quillmark" --json /dev/null > /dev/null 2>&1 || true
empty=$(tail -n 1 "$work/time")
printf 'a run reading nothing: %d KiB\n' "$empty"
for file in breaks head statement empty-fields resaved-empty-fields resaved-lf; do
    /usr/bin/time -f %M -o "$work/time" "$quillmark" --json "$work/$file.csv" > /dev/null 2>&1 || true
    awk -v name="$file.csv" -v p="$(tail -n 1 "$work/time")" -v e="$empty" -v b="$(stat -c %s "$work/$file.csv")" \
        'BEGIN { printf "%s: %.1f MB, peak %d KiB, %.2f x the file above the run reading nothing\n", name, b / 1e6, p, (p - e) * 1024 / b }'
done
