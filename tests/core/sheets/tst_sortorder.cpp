/*
 * Checks that stableSortOrder, which ranks the texts, gives the same index order as a plain stable
 * sort that compares them pair by pair, for each CompareKind and in both directions. pairwiseOrder
 * builds that reference order from compareCodeUnits, compareNumberText or a case-sensitive
 * Japanese collator, and sorts indexes with std::stable_sort. The data rows mix duplicates, empty
 * texts, widths, kana, invisible characters and number texts. Where a row also gives an explicit
 * ascending list, the ranked result is checked against it as well, so a mistake shared by both
 * paths still fails.
 */
#include "core/sheets/SortOrder.h"

#include <QCollator>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

// The order a stable sort gives when it compares the texts pair by pair, the locale through
// one collation key per text, as the lists sorted before texts were ranked.
std::vector<int> pairwiseOrder(const std::vector<QStringView>& texts, CompareKind kind,
                               bool descending) {
    // Locale rows compare through this collator, so they match stableSortOrder only while both
    // rank by the same Japanese, case-sensitive collation.
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Each key is built once, in the same order as texts, so keys[i] always belongs to texts[i];
    // sortKey takes a QString, hence the toString copy.
    std::vector<QCollatorSortKey> keys;
    for (const QStringView text : texts)
        keys.push_back(collator.sortKey(text.toString()));
    // A three-way result: negative when a comes first, zero for a tie, positive when b comes
    // first.
    const auto compare = [&](int a, int b) {
        switch (kind) {
        case CompareKind::Locale:
            return keys[size_t(a)].compare(keys[size_t(b)]);
        case CompareKind::CodeUnit:
            return compareCodeUnits(texts[size_t(a)], texts[size_t(b)]);
        case CompareKind::Number:
            return compareNumberText(texts[size_t(a)], texts[size_t(b)]);
        }
        // Reached only for a value outside the three enumerators; it keeps every path returning a
        // result.
        return 0;
    };
    // Indexes start as 0..n-1, so a tie keeps input order: with {card, family, card}, the equal
    // cards at 0 and 2 stay as 0 before 2.
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int result = compare(a, b);
        // Descending tests result > 0 instead of reversing the ascending order, so equal texts
        // keep their input order in both directions; a reversal would put the later duplicate
        // first.
        return descending ? result > 0 : result < 0;
    });
    return order;
}

// Two long lines with the same masked number prefix and full-width spaces, differing only in the
// middle, so that the collation has to look past a long common start.
const QString card = QStringLiteral("****-****-****-1234　ＪＣＢカードＷ　山田　太郎　様");
const QString family = QStringLiteral("****-****-****-5678　ＪＣＢカードＷ　家族　山田　花子　様");

} // namespace

// Lets CompareKind be the type of a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(CompareKind)

class TestSortOrder : public QObject {
    Q_OBJECT
private slots:
    void matchesPairwiseSort_data();
    void matchesPairwiseSort();
};

void TestSortOrder::matchesPairwiseSort_data() {
    QTest::addColumn<CompareKind>("kind");
    QTest::addColumn<QStringList>("texts");
    // Where given, the ascending order as it must come out, not only as the pairwise sort has it.
    QTest::addColumn<QStringList>("ascending");

    QTest::newRow("locale: card lines repeated, ties keep their order")
        << CompareKind::Locale << QStringList{card, family, card, "", family, card, ""}
        << QStringList{};
    QTest::newRow("locale: case, widths and kana")
        << CompareKind::Locale
        << QStringList{"abc", "ABC",  "Abc",        "ａｂｃ",    "ＡＢＣ", "abc",
                       "あ",  "ア",   "ｱ",          "か",        "が",     "カ",
                       "ｶﾞ",  "山田", "山田　太郎", "山田 太郎", "本人",   "家族"}
        << QStringList{};
    // A soft hyphen, a zero-width space and a control character inside "ab" give texts that differ
    // in code units but can collate alike, so ties among them must be broken by input order alone.
    QTest::newRow("locale: texts that collate alike but differ")
        << CompareKind::Locale
        << QStringList{"ab", "a\u00ADb", "a\u200Bb", "ab", "a\u0001b", "a\u00ADb", "b", "a"}
        << QStringList{};
    // The expected order follows plain UTF-16 values: "" first, then the space (0x20) before
    // digits, 'B' (0x42) before 'a' (0x61), "a b" before "ab", い (U+3044) before ア (U+30A2). The
    // emoji is stored as a surrogate pair starting at 0xD83D, so it comes before U+FF21, although
    // by code point it would come after.
    QTest::newRow("code units: case, widths, a pair above U+FFFF") << CompareKind::CodeUnit
                                                                   << QStringList{"B",
                                                                                  "a",
                                                                                  "い",
                                                                                  "ア",
                                                                                  "",
                                                                                  "a",
                                                                                  "ab",
                                                                                  "a b",
                                                                                  "\U0001F600",
                                                                                  "\uFF21",
                                                                                  " 2024/12/01",
                                                                                  "2024/12/01(日)",
                                                                                  "2024/11/30(土)",
                                                                                  "B"}
                                                                   << QStringList{"",
                                                                                  " 2024/12/01",
                                                                                  "2024/11/30(土)",
                                                                                  "2024/12/01(日)",
                                                                                  "B",
                                                                                  "B",
                                                                                  "a",
                                                                                  "a",
                                                                                  "a b",
                                                                                  "ab",
                                                                                  "い",
                                                                                  "ア",
                                                                                  "\U0001F600",
                                                                                  "\uFF21"};
    // Grouped numbers, negatives, full-width digits and empty texts, with 980 and 1,200 each given
    // twice, so ties occur under number comparison too.
    QTest::newRow("numbers: by length, then code units")
        << CompareKind::Number
        << QStringList{"980",    "1,200", "12,000", "9,999", "",        "0", "-500",
                       "-1,200", "980",   "１２３", "1,200", "300,000", "",  "99"}
        << QStringList{};
    // A single text and an empty list: the order must be {0} and empty, with the comparison never
    // called or called on one element only.
    QTest::newRow("one text") << CompareKind::Number << QStringList{"1"} << QStringList{};
    QTest::newRow("none") << CompareKind::Locale << QStringList{} << QStringList{};
}

void TestSortOrder::matchesPairwiseSort() {
    QFETCH(CompareKind, kind);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, ascending);
    // The views point into texts, which outlives every use of them below.
    const std::vector<QStringView> views(texts.cbegin(), texts.cend());
    // The explicit check runs only for rows that spell out the result; the others rely on
    // agreement with the pairwise sort.
    if (!ascending.isEmpty()) {
        QStringList sorted;
        for (const int index : stableSortOrder(views, kind, false))
            sorted.append(texts[index]);
        QCOMPARE(sorted, ascending);
    }
    // Both directions are compared index by index, so a tie broken the other way fails even when
    // the sorted texts look the same.
    for (const bool descending : {false, true}) {
        const std::vector<int> ranked = stableSortOrder(views, kind, descending);
        const std::vector<int> pairwise = pairwiseOrder(views, kind, descending);
        QCOMPARE(QList<int>(ranked.cbegin(), ranked.cend()),
                 QList<int>(pairwise.cbegin(), pairwise.cend()));
    }
}

// No application object is created; the collator and the sorts need none.
QTEST_APPLESS_MAIN(TestSortOrder)
#include "tst_sortorder.moc"
