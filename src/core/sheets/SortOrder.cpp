/*
 * Computes a stable sort order for a column of texts without comparing every row against every
 * other. The texts are first reduced to their distinct values. Each distinct value is ranked once
 * under the chosen comparison, and equal values share a rank. The rank is flipped for a descending
 * sort. Every original index is then placed by a counting sort over those ranks, so rows that tie
 * keep the order they came in.
 */
#include "core/sheets/SortOrder.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

struct DistinctTexts {
    std::vector<QStringView> texts;
    std::vector<int> ofText; // for each text, its distinct text
};

// Views are hashed by content, so equal texts share one index, numbered in order of first
// appearance; for example ["b","a","b"] gives texts ["b","a"] and ofText [0,1,0].
DistinctTexts distinctTexts(const std::vector<QStringView>& texts) {
    DistinctTexts result;
    result.ofText.reserve(texts.size());
    QHash<QStringView, int> seen;
    for (const QStringView text : texts) {
        auto it = seen.constFind(text);
        if (it == seen.cend()) {
            it = seen.insert(text, int(result.texts.size()));
            result.texts.push_back(text);
        }
        result.ofText.push_back(*it);
    }
    return result;
}

// Ranks from 0 in ascending order; texts that compare equal share a rank.
template <typename Compare>
std::vector<int> ranksBy(const std::vector<QStringView>& texts, const Compare& compare) {
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    // std::sort need not be stable here: ties get the same rank below, and stableSortOrder places
    // them in their original order.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
    std::vector<int> ranks(texts.size());
    int rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        // Dense ranking: only a strict difference from the previous text raises the rank, so
        // sorted texts a,a,b rank 0,0,1. Distinct texts can still tie under collation or number
        // comparison.
        if (i > 0 && compare(order[i - 1], order[i]) != 0)
            ++rank;
        ranks[size_t(order[i])] = rank;
    }
    return ranks;
}

std::vector<int> ranksOf(const std::vector<QStringView>& texts, CompareKind kind) {
    switch (kind) {
    case CompareKind::Locale: {
        // One sort key per distinct text, made once, so each comparison during the sort compares
        // keys instead of collating the strings again.
        QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(texts.size());
        for (const QStringView text : texts)
            keys.push_back(collator.sortKey(text.toString()));
        return ranksBy(texts,
                       [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]); });
    }
    case CompareKind::CodeUnit:
        return ranksBy(texts, [&](int a, int b) {
            return compareCodeUnits(texts[size_t(a)], texts[size_t(b)]);
        });
    case CompareKind::Number:
        return ranksBy(texts, [&](int a, int b) {
            return compareNumberText(texts[size_t(a)], texts[size_t(b)]);
        });
    }
    // Only a kind outside the switch reaches this; every text then ranks 0 and the order stays as
    // given.
    return std::vector<int>(texts.size(), 0);
}

} // namespace

std::vector<int> stableSortOrder(const std::vector<QStringView>& texts, CompareKind kind,
                                 bool descending) {
    const DistinctTexts distinct = distinctTexts(texts);
    std::vector<int> ranks = ranksOf(distinct.texts, kind);
    // Ranks are dense from 0, so their count is the largest plus one; empty input gives 0 and an
    // empty order.
    const int rankCount = ranks.empty() ? 0 : *std::max_element(ranks.cbegin(), ranks.cend()) + 1;
    if (descending) {
        // Reversing the ranks rather than the comparison keeps equal texts in their original order
        // when descending too.
        for (int& rank : ranks)
            rank = rankCount - 1 - rank;
    }
    // Placing the texts in their order within each rank keeps the sort stable.
    std::vector<int> start(size_t(rankCount) + 1, 0);
    // start[r+1] counts the texts of rank r; after the prefix sum, start[r] is the first place for
    // rank r. For ranks per text [1,0,1], counts [0,1,2] become [0,1,3], giving the order [1,0,2].
    for (const int text : distinct.ofText)
        ++start[size_t(ranks[size_t(text)]) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> order(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        order[size_t(start[size_t(ranks[size_t(distinct.ofText[i])])]++)] = int(i);
    return order;
}
