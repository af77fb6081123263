#pragma once

#include <QStringView>

// Every threshold of the checks, in one place.
namespace CheckLimits {

// recurring: consecutive monthly statements that make a subscription, and how far a month's
// amount may move from the one before (in percent) and still be the same price.
inline constexpr int recurringMonths = 3;
inline constexpr int recurringTolerancePercent = 10;
// A price change counts when the new price then holds this many months, the change included.
inline constexpr int priceChangeHolds = 2;

// new: earlier statements that must be known before a merchant can be new.
inline constexpr int newEarlierStatements = 2;

// large: how many times a merchant's usual (median) amount, and the least amount that counts.
inline constexpr int largeTimesUsual = 5;
inline constexpr qint64 largeLeast = 10000;
// Without earlier lines of its merchant: above every other line of this many months by more
// than largeAbovePercent percent.
inline constexpr int largeWindowMonths = 12;
inline constexpr int largeAbovePercent = 50;

// fee: the words of fee lines on statements, compared in folded form.
inline constexpr QStringView feeWords[] = {
    u"年会費", u"手数料", u"利息", u"遅延損害金", u"損害金", u"延滞", u"再発行",
};

// Marks of the lines' own columns.
inline constexpr QStringView cancelWords[] = {u"取消", u"取り消"};
inline constexpr QStringView instalmentWord = u"分割";
inline constexpr QStringView overseasWord = u"海外";

} // namespace CheckLimits
