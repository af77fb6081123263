/*
 * Flags fee lines as findings, like the text-building variant, but keeps what to say as data. The
 * fee word goes into subject, or sentence 1 with monthOnly as the first figure. The sentence
 * itself is built later. Merchant texts are matched against the fee words once up front. Notes use
 * the line's own noteFeeWord.
 */
#include "core/analysis/FoldedText.h"
#include "core/checks/CheckLimits.h"
#include "core/checks/CheckRules.h"
#include "core/checks/RuleSupport.h"

using namespace RuleSupport;

std::vector<Finding> findFees(const CheckBook& book) {
    // For every text the book holds, the first fee word in it, or -1.
    std::vector<int> feeWordOf(size_t(book.texts().size()), -1);
    // Words are tried in list order and a text keeps its first hit, so the word listed earlier
    // names a text that holds several.
    for (int word = 0; word < int(std::size(CheckLimits::feeWords)); ++word) {
        const std::vector<bool> holds =
            book.texts().containing(foldedText(CheckLimits::feeWords[word]));
        for (size_t id = 0; id < holds.size(); ++id) {
            if (holds[id] && feeWordOf[id] < 0)
                feeWordOf[id] = word;
        }
    }
    // Shared by the findings that name them.
    std::vector<QString> words;
    // Each word becomes one QString here, so findings assigned from it share its data through
    // QString's implicit sharing instead of each holding a new string.
    for (const QStringView word : CheckLimits::feeWords)
        words.push_back(word.toString());
    std::vector<Finding> findings;
    for (const size_t index : inPayOrder(book)) {
        const CheckStatement& statement = book.statements()[index];
        for (const CheckLine& line : statement.lines) {
            // A fee word in the merchant text wins; otherwise the note's precomputed index is
            // used, with -1 meaning none.
            const int word = feeWordOf[size_t(line.merchant)] >= 0
                                 ? feeWordOf[size_t(line.merchant)]
                                 : line.noteFeeWord;
            Finding finding{.kind = FindingKind::fee,
                            .amount = line.pay,
                            .lines = {{statement.sheet, line.line}}};
            if (word >= 0) {
                finding.subject = words[size_t(word)];
            } else if (line.monthOnly != 0) {
                // Sentence 1 marks the month-only case; the default sentence 0 with a subject
                // marks the fee-word case.
                finding.sentence = 1;
                finding.figures[0] = line.monthOnly;
            } else {
                // A line with neither a fee word nor monthOnly gives no finding.
                continue;
            }
            findings.push_back(std::move(finding));
        }
    }
    return findings;
}
