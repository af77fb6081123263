#include "core/checks/CheckRules.h"
#include "core/checks/CheckTexts.h"
#include "core/checks/RuleSupport.h"

#include <QStringList>

#include <algorithm>

using namespace RuleSupport;

namespace {

// Every bit of the value spread over all bits of the result (the finaliser of MurmurHash3), so
// that the top bits deal the lines evenly.
quint64 spread(quint64 value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    return value ^ (value >> 33);
}

// The same purchase: one use date, merchant, amount and user; an instalment payment only with
// its own count ("2/10"), so the months of one purchase are not one another's doubles.
bool samePurchase(const CheckLine& a, const CheckLine& b) {
    return a.date == b.date && a.merchant == b.merchant && a.user == b.user &&
           a.instalment == b.instalment && qAbs(a.use) == qAbs(b.use);
}

quint64 purchaseHash(const CheckLine& line) {
    quint64 hash = spread(quint64(line.date));
    for (const quint64 value : {quint64(line.merchant), quint64(line.user),
                                quint64(line.instalment), quint64(qAbs(line.use))})
        hash = spread(hash * 0x9e3779b97f4a7c15ULL + value);
    return hash;
}

// A line that takes a purchase back, or says it is not paid with this statement.
bool cancels(const CheckLine& line) {
    return line.cancel || line.payEmpty;
}

struct Entry {
    quint64 hash;
    quint32 place; // in payment order of the statements, then of the lines
};

// Equal hashes next to one another, in their order: the entries dealt into buckets by the top
// bits of their hash, then each small bucket sorted; a million lines are usual.
void groupByHash(std::vector<Entry>& entries) {
    constexpr int bucketBits = 16;
    std::vector<size_t> starts((1 << bucketBits) + 1, 0);
    for (const Entry& entry : entries)
        ++starts[(entry.hash >> (64 - bucketBits)) + 1];
    for (size_t bucket = 1; bucket < starts.size(); ++bucket)
        starts[bucket] += starts[bucket - 1];
    std::vector<Entry> dealt(entries.size());
    std::vector<size_t> next(starts.begin(), starts.end() - 1);
    for (const Entry& entry : entries)
        dealt[next[entry.hash >> (64 - bucketBits)]++] = entry;
    for (size_t bucket = 0; bucket + 1 < starts.size(); ++bucket) {
        std::sort(dealt.begin() + qsizetype(starts[bucket]),
                  dealt.begin() + qsizetype(starts[bucket + 1]),
                  [](const Entry& a, const Entry& b) {
                      return a.hash != b.hash ? a.hash < b.hash : a.place < b.place;
                  });
    }
    entries.swap(dealt);
}

} // namespace

std::vector<Finding> findRepeatedCharges(const CheckBook& book) {
    std::vector<Entry> entries;
    std::vector<FoundLine> lines;
    for (const size_t index : inPayOrder(book)) {
        const CheckStatement& statement = book.statements()[index];
        for (const CheckLine& line : statement.lines) {
            // Fee lines without a full date repeat every month by nature.
            if (line.date != 0 && line.use != 0) {
                entries.push_back({purchaseHash(line), quint32(lines.size())});
                lines.push_back({statement.sheet, line.line});
            }
        }
    }
    groupByHash(entries);

    std::vector<Finding> findings;
    std::vector<bool> taken;
    for (size_t begin = 0; begin < entries.size();) {
        size_t end = begin + 1;
        while (end < entries.size() && entries[end].hash == entries[begin].hash)
            ++end;
        if (end - begin == 1) {
            begin = end;
            continue;
        }
        taken.assign(end - begin, false);
        for (size_t first = begin; first < end; ++first) {
            if (taken[first - begin])
                continue;
            const CheckLine& purchase =
                book.lineOf(lines[entries[first].place].sheet, lines[entries[first].place].line);
            std::vector<FoundLine> group;
            int charged = 0;
            for (size_t other = first; other < end; ++other) {
                const CheckLine& line = book.lineOf(lines[entries[other].place].sheet,
                                                    lines[entries[other].place].line);
                if (taken[other - begin] || !samePurchase(purchase, line))
                    continue;
                taken[other - begin] = true;
                group.push_back(lines[entries[other].place]);
                charged += cancels(line) ? -1 : 1;
            }
            if (charged < 2)
                continue;
            // The lines are in payment order: a statement's come together.
            QStringList months;
            for (size_t i = 0; i < group.size(); ++i) {
                if (i == 0 || group[i].sheet != group[i - 1].sheet)
                    months.append(statementMonthText(book.statementOf(group[i].sheet)));
            }
            months.removeDuplicates();
            const qint64 amount = paySum(book, group);
            findings.push_back({.kind = FindingKind::repeated,
                                .amount = amount,
                                .lines = std::move(group),
                                .subject = book.texts().label(purchase.merchant),
                                .figures = {purchase.date, qAbs(purchase.use), charged},
                                .months = months.join(QStringLiteral("、"))});
        }
        begin = end;
    }
    return findings;
}
