#pragma once

#include <QLatin1StringView>
#include <QString>

#include <vector>

// The kinds of findings, in the order they are listed.
enum class FindingKind { repeated, recurring, newMerchant, large, fee, overseas };
inline constexpr int findingKindCount = 6;

// The kind's name in the command line's JSON: "double", "recurring", "new", "large", "fee",
// "overseas".
QLatin1StringView kindName(FindingKind kind);

struct FoundLine {
    int sheet = 0;
    int line = 0; // from 0, in file order
    friend bool operator==(const FoundLine&, const FoundLine&) = default;
};

struct Finding {
    FindingKind kind = FindingKind::repeated;
    QString reason;
    // recurring: the newest monthly amount; the others: the payment sum of the lines.
    qint64 amount = 0;
    // In the order of the statements' payment dates, then of the lines in each.
    std::vector<FoundLine> lines;
};
