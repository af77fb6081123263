#!/bin/sh
# Writes a print page with quillmark --html and opens it in headless Chromium: the page must
# render its tables, print to PDF, and show a merchant's markup as text; a statement of ten lines
# with long texts prints on one landscape page.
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

mkdir "$work/ten"
{
    head -n 5 "$work/202501meisai.csv"
    printf '"ご利用者","カテゴリ","ご利用日","ご利用先など","ご利用金額(￥)","支払区分","今回回数","訂正サイン","お支払い金額(￥)","国内／海外","摘要","備考"\r\n'
    for day in 01 02 03 04 05 06 07 08 09 10; do
        printf '"****-****-****-1234　ＪＣＢカードＷ　山田　太郎　様","ショッピング"," 2024/12/%s",' "$day"
        printf '"東京電力エナジーパートナー株式会社　電気料金","12,345","1回払い","","","12,345",'
        printf '"国内","ご利用代金　年会費無料キャンペーン対象","ポイント対象"\r\n'
    done
} | iconv -f UTF-8 -t CP932 >"$work/ten/202501meisai.csv"
"$quillmark" --html "$work/ten/page.html" "$work/ten/202501meisai.csv"
chromium --print-to-pdf="$work/ten/page.pdf" "file://$work/ten/page.html" >/dev/null
pages=$(pdfinfo "$work/ten/page.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 1 ] || { echo "ten lines printed on $pages pages" >&2; exit 1; }
size=$(pdfinfo "$work/ten/page.pdf" | sed -n 's/^Page size: *//p')
case "$size" in
841.* | 842*) ;;
*) echo "not A4 landscape: $size" >&2; exit 1 ;;
esac
echo "2 passed, 0 failed"
