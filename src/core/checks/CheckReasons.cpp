/*
 * Turns a finding into its sentence: the kind picks the CheckTexts template, sentence picks a
 * variant, and the figures, subject and months fill the placeholders in template order.
 */
#include "core/checks/CheckLimits.h"
#include "core/checks/CheckTexts.h"
#include "core/checks/Finding.h"
#include "core/checks/RuleSupport.h"

using namespace RuleSupport;

QString reasonOf(const Finding& finding) {
    const auto& f = finding.figures;
    switch (finding.kind) {
    case FindingKind::repeated:
        return formatted(CheckTexts::repeated, {dateText(int(f[0])), finding.subject, yen(f[1]),
                                                yen(f[2]), finding.months});
    case FindingKind::recurring: {
        QString reason = formatted(CheckTexts::recurring,
                                   {finding.subject, monthText(int(f[0])), yen(f[1]), yen(f[2])});
        // Sentence 1 adds the price change, from f[3] to f[4].
        if (finding.sentence == 1)
            reason += formatted(CheckTexts::priceChange, {yen(f[3]), yen(f[4])});
        return reason;
    }
    case FindingKind::newMerchant:
        return formatted(CheckTexts::newMerchant, {finding.subject, yen(f[0])});
    case FindingKind::large:
        if (finding.sentence == 0)
            return formatted(CheckTexts::largeThanUsual, {finding.subject, yen(f[0]), yen(f[1]),
                                                          yen(CheckLimits::largeTimesUsual)});
        // Percent becomes tenths for the template's 割: 50 gives 5.
        return formatted(CheckTexts::largeThanAny,
                         {finding.subject, yen(f[0]), yen(CheckLimits::largeWindowMonths),
                          yen(f[1]), yen(CheckLimits::largeAbovePercent / 10)});
    case FindingKind::fee:
        if (finding.sentence == 0)
            return formatted(CheckTexts::feeWord, {finding.subject});
        // "yyyy/mm"
        return formatted(CheckTexts::monthOnly, {dateText(int(f[0]) * 100).first(7)});
    case FindingKind::overseas:
        return formatted(CheckTexts::overseas, {yen(f[0]), yen(f[1])});
    }
    // A kind outside the switch gives an empty reason.
    return {};
}
