#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <vector>

// The kinds of findings, in the order they are listed.
enum class FindingKind { repeated, recurring, newMerchant, large, fee, overseas };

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
    // recurring: the newest monthly amount; the others: the payment sum of the lines.
    qint64 amount = 0;
    // In the order of the statements' payment dates, then of the lines in each.
    std::vector<FoundLine> lines = {};

    // What its sentence says, kept as figures until it is shown (a large book can give hundreds
    // of thousands of findings): the merchant or word it names, which of its kind's sentences,
    // its figures, and the months a charge billed again was billed in.
    QString subject = {};
    int sentence = 0;
    std::array<qint64, 5> figures{};
    QString months = {};
};

// The sentence that says why the finding was raised.
QString reasonOf(const Finding& finding);
