#include "core/checks/CheckRules.h"
#include "core/checks/CheckTexts.h"
#include "core/checks/RuleSupport.h"

#include <QStringList>

#include <algorithm>

using namespace RuleSupport;

namespace {

quint64 mix(quint64 hash, quint64 value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

// The same purchase: one use date, merchant, amount and user; an instalment payment only with
// its own count ("2/10"), so the months of one purchase are not one another's doubles.
bool samePurchase(const CheckLine& a, const CheckLine& b) {
    return a.date == b.date && a.merchant == b.merchant && a.user == b.user &&
           a.instalment == b.instalment && qAbs(a.use) == qAbs(b.use);
}

quint64 purchaseHash(const CheckLine& line) {
    quint64 hash = quint64(line.date);
    for (const quint64 value : {quint64(line.merchant), quint64(line.user),
                                quint64(line.instalment), quint64(qAbs(line.use))})
        hash = mix(hash, value);
    return hash;
}

// A line that takes a purchase back, or says it is not paid with this statement.
bool cancels(const CheckLine& line) {
    return line.cancel || line.payEmpty;
}

} // namespace

std::vector<Finding> findRepeatedCharges(const CheckBook& book) {
    struct Entry {
        quint64 hash;
        FoundLine found;
        size_t order; // payment order of its statement, then its line
    };
    std::vector<Entry> entries;
    size_t order = 0;
    for (const size_t index : inPayOrder(book)) {
        const CheckStatement& statement = book.statements()[index];
        for (const CheckLine& line : statement.lines) {
            // Fee lines without a full date repeat every month by nature.
            if (line.date != 0 && line.use != 0)
                entries.push_back({purchaseHash(line), {statement.sheet, line.line}, order++});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.order < b.order;
    });

    std::vector<Finding> findings;
    for (size_t begin = 0; begin < entries.size();) {
        size_t end = begin + 1;
        while (end < entries.size() && entries[end].hash == entries[begin].hash)
            ++end;
        if (end - begin == 1) {
            begin = end;
            continue;
        }
        std::vector<bool> taken(end - begin, false);
        for (size_t first = begin; first < end; ++first) {
            if (taken[first - begin])
                continue;
            const CheckLine& purchase = lineOf(book, entries[first].found);
            std::vector<FoundLine> group;
            int charged = 0;
            for (size_t other = first; other < end; ++other) {
                const CheckLine& line = lineOf(book, entries[other].found);
                if (taken[other - begin] || !samePurchase(purchase, line))
                    continue;
                taken[other - begin] = true;
                group.push_back(entries[other].found);
                charged += cancels(line) ? -1 : 1;
            }
            if (charged < 2)
                continue;
            QStringList months;
            for (const FoundLine& found : group) {
                for (const CheckStatement& statement : book.statements()) {
                    if (statement.sheet == found.sheet &&
                        !months.contains(statementMonthText(statement)))
                        months.append(statementMonthText(statement));
                }
            }
            findings.push_back(
                {FindingKind::repeated,
                 CheckTexts::repeated.arg(dateText(purchase.date),
                                          book.texts().label(purchase.merchant),
                                          yen(qAbs(purchase.use)), QString::number(charged),
                                          months.join(QStringLiteral("、"))),
                 paySum(book, group), group});
        }
        begin = end;
    }
    return findings;
}
