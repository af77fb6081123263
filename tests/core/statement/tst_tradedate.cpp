/*
 * Tests TradeDate::format and TradeDate::writeRecordDate. Failures come as ReadFailure exceptions,
 * and outcome turns them into "failure:" text so one column holds either the result or the
 * failure. The rows fix the order of checks: trimmed length first, then separators, then the range
 * of the date. Parts that are not numbers fail with empty failure text.
 */
#include "core/statement/ReadFailure.h"
#include "core/statement/TradeDate.h"

#include <QTest>

#include <functional>

namespace {

// Given when the separators are wrong.
const QString dateForm = u"010.レコード行の取引日形式が違います"_qs;
// Given when the date cannot exist.
const QString dateRange = u"020.レコード行の取引日が違います"_qs;
// Given when the trimmed text has the wrong length.
const QString dateLength = u"030.レコード行の取引日桁数が違います"_qs;

// The formatted text, or the failure text prefixed with "failure:" so that one column holds both.
QString outcome(const std::function<QString()>& format) {
    // Only ReadFailure is caught; any other exception still ends the test.
    try {
        return format();
    } catch (const ReadFailure& failure) {
        return u"failure:"_qs + failure.text();
    }
}

QString failure(const QString& text) {
    return u"failure:"_qs + text;
}

} // namespace

class TestTradeDate : public QObject {
    Q_OBJECT

private slots:
    void formatsDate_data();
    void formatsDate();
    void keepsFeeAndAnnualDatesOfRecords_data();
    void keepsFeeAndAnnualDatesOfRecords();
};

void TestTradeDate::formatsDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    // The weekday is appended in parentheses; these seven consecutive days cover every weekday.
    QTest::newRow("friday") << u"2025/01/10"_qs << u"2025/01/10(金)"_qs;
    QTest::newRow("saturday") << u"2025/01/11"_qs << u"2025/01/11(土)"_qs;
    QTest::newRow("sunday") << u"2025/01/12"_qs << u"2025/01/12(日)"_qs;
    QTest::newRow("monday") << u"2025/01/13"_qs << u"2025/01/13(月)"_qs;
    QTest::newRow("tuesday") << u"2025/01/14"_qs << u"2025/01/14(火)"_qs;
    QTest::newRow("wednesday") << u"2025/01/15"_qs << u"2025/01/15(水)"_qs;
    QTest::newRow("thursday") << u"2025/01/16"_qs << u"2025/01/16(木)"_qs;
    // Spaces, tabs and CR are trimmed before the length is checked.
    QTest::newRow("trimmed") << u" \t2025/01/10 \r"_qs << u"2025/01/10(金)"_qs;
    // 0001/01/01 and 9999/12/31 are the ends of the accepted range; year 0000 fails.
    QTest::newRow("first year") << u"0001/01/01"_qs << u"0001/01/01(月)"_qs;
    QTest::newRow("last day") << u"9999/12/31"_qs << u"9999/12/31(金)"_qs;

    QTest::newRow("leap day") << u"2024/02/29"_qs << u"2024/02/29(木)"_qs;
    QTest::newRow("leap day of a 400th year") << u"2000/02/29"_qs << u"2000/02/29(火)"_qs;
    QTest::newRow("no leap day in 2023") << u"2023/02/29"_qs << failure(dateRange);
    // 1900 is divisible by 100 but not by 400, so it has no leap day; 2000 does.
    QTest::newRow("no leap day in 1900") << u"1900/02/29"_qs << failure(dateRange);
    QTest::newRow("february 30") << u"2024/02/30"_qs << failure(dateRange);
    QTest::newRow("april 31") << u"2025/04/31"_qs << failure(dateRange);
    QTest::newRow("month 13") << u"2025/13/01"_qs << failure(dateRange);
    QTest::newRow("month 00") << u"2025/00/10"_qs << failure(dateRange);
    QTest::newRow("day 00") << u"2025/01/00"_qs << failure(dateRange);
    QTest::newRow("year 0000") << u"0000/01/01"_qs << failure(dateRange);

    // The trimmed date must be exactly 10 characters; "2025/1/10" has 9.
    QTest::newRow("9 characters") << u"2025/1/10"_qs << failure(dateLength);
    QTest::newRow("11 characters") << u"2025/01/100"_qs << failure(dateLength);
    QTest::newRow("year and month") << u"2025/01"_qs << failure(dateLength);
    QTest::newRow("empty") << QString() << failure(dateLength);
    QTest::newRow("already formatted") << u"2025/01/10(金)"_qs << failure(dateLength);
    // Nine characters fail on length even though the separators are also wrong.
    QTest::newRow("length checked before separators") << u"2025-1-10"_qs << failure(dateLength);

    QTest::newRow("hyphens") << u"2025-01-10"_qs << failure(dateForm);
    QTest::newRow("second separator wrong") << u"2025/01-10"_qs << failure(dateForm);
    QTest::newRow("separators misplaced") << u"202/501/10"_qs << failure(dateForm);
    // Ten characters with hyphens fail on form before the letters are looked at.
    QTest::newRow("separators checked before numbers") << u"abcd-ef-gh"_qs << failure(dateForm);

    // Right length and separators, but a part that is not a number, gives empty failure text.
    QTest::newRow("month not a number") << u"2025/ab/10"_qs << failure(QString());
    QTest::newRow("blank inside a part") << u"2025/ 1/10"_qs << failure(QString());
    // Full-width digits keep the length at 10 and the slashes in place, yet still fail as numbers.
    QTest::newRow("full-width digits") << u"２０２５/01/10"_qs << failure(QString());
}

void TestTradeDate::formatsDate() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(outcome([&] { return TradeDate::format(text); }), result);
}

void TestTradeDate::keepsFeeAndAnnualDatesOfRecords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    // An empty or blank field gives empty text.
    QTest::newRow("empty kept") << QString() << QString();
    QTest::newRow("blank kept empty") << u"  "_qs << QString();
    // A seven-character year and month is kept as it is after trimming.
    QTest::newRow("year and month kept") << u"2024/12"_qs << u"2024/12"_qs;
    QTest::newRow("year and month trimmed") << u" 2024/12 "_qs << u"2024/12"_qs;
    QTest::newRow("full date formatted") << u" 2024/12/01"_qs << u"2024/12/01(日)"_qs;
    QTest::newRow("full date checked") << u"2024/12/32"_qs << failure(dateRange);
    // A year and month that are out of range or malformed fail with the length message, not the
    // range or form message.
    QTest::newRow("month 13") << u"2024/13"_qs << failure(dateLength);
    QTest::newRow("month 00") << u"2024/00"_qs << failure(dateLength);
    QTest::newRow("year 0000") << u"0000/12"_qs << failure(dateLength);
    QTest::newRow("hyphen") << u"2024-12"_qs << failure(dateLength);
    QTest::newRow("letters") << u"abcd/ef"_qs << failure(dateLength);
    QTest::newRow("other text") << u"12月分"_qs << failure(dateLength);
}

void TestTradeDate::keepsFeeAndAnnualDatesOfRecords() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(outcome([&] {
                 // The buffer is sized by maxLength for the input's length, then truncated to the
                 // count writeRecordDate returns.
                 QString out(TradeDate::maxLength(text.size()), Qt::Uninitialized);
                 out.truncate(TradeDate::writeRecordDate(text, out.data()));
                 return out;
             }),
             result);
}

QTEST_APPLESS_MAIN(TestTradeDate)
#include "tst_tradedate.moc"
