/*
 * Flags statement lines as fee findings and builds each reason sentence on the spot. A line
 * qualifies through a fee word in its merchant or note text, or else through a nonzero monthOnly.
 * The fee words are first matched once against every text the book holds. Then the statements are
 * walked in payment order and their lines in file order.
 */
#include "core/analysis/FoldedText.h"
#include "core/checks/CheckLimits.h"
#include "core/checks/CheckRules.h"
#include "core/checks/CheckTexts.h"
#include "core/checks/RuleSupport.h"

using namespace RuleSupport;

std::vector<Finding> findFees(const CheckBook& book) {
    // For every text the book holds, the first fee word in it, or -1.
    std::vector<int> feeWordOf(size_t(book.texts().size()), -1);
    // Words are tried in list order and a text keeps its first hit, so a text holding two fee
    // words is named by the one listed earlier in feeWords.
    for (int word = 0; word < int(std::size(CheckLimits::feeWords)); ++word) {
        const std::vector<bool> holds =
            book.texts().containing(foldedText(QStringView(CheckLimits::feeWords[word])));
        for (size_t id = 0; id < holds.size(); ++id) {
            if (holds[id] && feeWordOf[id] < 0)
                feeWordOf[id] = word;
        }
    }
    std::vector<Finding> findings;
    for (const size_t index : inPayOrder(book)) {
        const CheckStatement& statement = book.statements()[index];
        for (const CheckLine& line : statement.lines) {
            // The merchant's fee word wins; the note's text is looked at only when the merchant's
            // has none.
            const int word = feeWordOf[size_t(line.merchant)] >= 0 ? feeWordOf[size_t(line.merchant)]
                                                                   : feeWordOf[size_t(line.note)];
            QString reason;
            // Without a fee word, a nonzero monthOnly gives the reason: its quotient by 100
            // becomes a four-digit year and its remainder a two-digit month, so 202403 reads
            // 2024/03.
            if (word >= 0)
                reason = CheckTexts::feeWord.arg(QStringView(CheckLimits::feeWords[word]));
            else if (line.monthOnly)
                reason = CheckTexts::monthOnly.arg(QStringLiteral("%1/%2")
                                                       .arg(line.monthOnly / 100, 4, 10, QLatin1Char('0'))
                                                       .arg(line.monthOnly % 100, 2, 10, QLatin1Char('0')));
            // A line with neither a fee word nor monthOnly leaves the reason empty and gives no
            // finding.
            if (!reason.isEmpty())
                findings.push_back(
                    {FindingKind::fee, reason, line.pay, {{statement.sheet, line.line}}});
        }
    }
    return findings;
}
