#!/bin/sh
# Writes a print page with quillmark --html and opens it in headless Chromium: the page must
# render its tables, print to PDF, and show a merchant's markup as text.
# usage: print-in-chromium.sh QUILLMARK
set -eu
quillmark=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/print-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
{
    printf ',,"今回のお支払日"," 2025/01/10"\r\n'
    printf ',,"今回のお支払金額合計(￥)","1,234"\r\n'
    printf ',,"うち国内ご利用金額合計(￥)","1,234"\r\n'
    printf ',,"うち海外ご利用金額合計(￥)","0"\r\n'
    printf '"【ご利用明細】"\r\n'
    printf '"ご利用者","カテゴリ","ご利用日","ご利用先など","ご利用金額(￥)","支払区分","今回回数","訂正サイン","お支払い金額(￥)","国内／海外","摘要","備考"\r\n'
    printf '"本人","ショッピング"," 2024/12/01","<b>x</b>","1,234","1回","","","1,234","国内","",""\r\n'
} >"$work/202501meisai.csv"
"$quillmark" --html "$work/page.html" "$work/202501meisai.csv"

chromium() {
    command chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/profile" "$@" 2>/dev/null
}
chromium --dump-dom "file://$work/page.html" >"$work/dom.html"
tables=$(grep -c '<table' "$work/dom.html" || true)
[ "$tables" -eq 2 ] || { echo "expected 2 tables, found $tables" >&2; exit 1; }
grep -q '&lt;b&gt;x&lt;/b&gt;' "$work/dom.html" || { echo "merchant markup not shown as text" >&2; exit 1; }
if grep -q '<b>x</b>' "$work/dom.html"; then
    echo "merchant markup became an element" >&2
    exit 1
fi
chromium --print-to-pdf="$work/page.pdf" "file://$work/page.html" >/dev/null
head -c 4 "$work/page.pdf" | grep -q '%PDF' || { echo "no PDF printed" >&2; exit 1; }
echo "1 passed, 0 failed"
