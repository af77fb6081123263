/*
 * Builds card statements from short text specs, runs the checks over them and compares the
 * findings of one kind with the expected lines, amounts and reason text. Each spec becomes a CSV
 * detail record, and each list of specs becomes a statement. The real reader reads that statement,
 * and it is added to a CheckBook as a numbered sheet, so the checks see the same rows a loaded
 * file would give. Findings are reduced to "sheet:line+…=amount" strings, so one table row states
 * both which lines a finding groups and the order in which findings of that kind come. A last test
 * checks that order across kinds and statements.
 */
#include "core/checks/CheckRules.h"
#include "core/statement/StatementReader.h"
#include "support/StatementFixture.h"

#include <QTest>

using namespace StatementFixture;

namespace {

// A detail line from "date;merchant;amount" and options after it: "pay=AMOUNT", "kind=TEXT",
// "n=COUNT" (instalment), "sign=TEXT" (correction), "abroad", "user=NAME", "note=TEXT". The
// payment is the amount, paid at once, by "本人", at home, unless an option says otherwise.
QString record(const QString& spec) {
    // Fields are split on ';' only, so a merchant or an option must not hold one. Missing fields
    // read as empty through value().
    const QStringList parts = spec.split(u';');
    const QString amount = parts.value(2);
    QString pay = amount;
    QString kind = u"１回"_qs;
    QString count;
    QString sign;
    QString region = u"国内"_qs;
    QString user = u"本人"_qs;
    QString note;
    for (const QString& option : parts.mid(3)) {
        // The value is everything after the first '=', so "pay=" gives an empty payment. A bare
        // option such as "abroad" gives an empty value that is not used.
        const QString value = option.section(u'=', 1);
        // Options are matched by prefix in this order. An unknown option is ignored, and a
        // repeated one keeps its last value.
        if (option.startsWith(u"pay="))
            pay = value;
        else if (option.startsWith(u"kind="))
            kind = value;
        else if (option.startsWith(u"n="))
            count = value;
        else if (option.startsWith(u"sign="))
            sign = value;
        else if (option == u"abroad")
            region = u"海外"_qs;
        else if (option.startsWith(u"user="))
            user = value;
        else if (option.startsWith(u"note="))
            note = value;
    }
    // The record has twelve columns: user, a fixed usage kind, date, merchant, amount, payment
    // kind, instalment count, correction sign, payment, region, note and an empty last column.
    // quoted() turns them into the line.
    return quoted({user, u"ショッピング"_qs, parts.value(0), parts.value(1), amount, kind, count,
                   sign, pay, region, note, QString()});
}

// Statement i (from 1) is paid on the 10th of month i of 2025, or of the month its first line
// names with "@yyyy/mm".
CheckBook bookOf(const QList<QStringList>& months) {
    CheckBook book;
    int sheet = 0;
    for (const QStringList& month : months) {
        ++sheet;
        // Month i is padded to two digits, so sheet 3 pays on "2025/03/10". A thirteenth statement
        // would need an "@" line.
        QString payDate = u"2025/%1/10"_qs.arg(sheet, 2, 10, QLatin1Char('0'));
        QStringList records;
        for (const QString& spec : month) {
            // An "@" line may stand anywhere in the list and adds no record. The last one wins,
            // because the date is only used after the loop.
            if (spec.startsWith(u'@'))
                payDate = spec.mid(1) + u"/10"_qs;
            else
                records.append(record(spec));
        }
        // The statement is encoded in code page 932 and read by the real reader, so record() must
        // produce lines that the reader accepts.
        const Statement read =
            readStatement(cp932(joinLines(statement(payDate, records))), u"meisai.csv"_qs);
        // A failed load, or a record the reader drops, aborts the whole run through qFatal. A
        // statement shorter than its specs therefore cannot pass unnoticed.
        if (!read.loaded() || read.rows.rows.size() != size_t(records.size()))
            qFatal("fixture statement not read: %s", qPrintable(read.failures.join(u' ')));
        // The caption comes from the pay month: "2025/01/10" gives "202501meisai" and the path
        // "/s/202501meisai.csv".
        const QString caption = u"%1meisai"_qs.arg(payDate.left(7).remove(u'/'));
        // The sheet number passed here is the number that findings report in FoundLine::sheet.
        book.add({sheet, u"/s/"_qs + caption + u".csv"_qs, caption, payDate}, read.rows);
    }
    return book;
}

// "sheet:line+sheet:line=amount" per finding of the kind, lines from 1, in the order found.
QStringList described(const std::vector<Finding>& findings, FindingKind kind) {
    QStringList out;
    for (const Finding& finding : findings) {
        if (finding.kind != kind)
            continue;
        QStringList lines;
        for (const FoundLine& line : finding.lines)
            lines.append(u"%1:%2"_qs.arg(line.sheet).arg(line.line + 1));
        out.append(lines.join(u'+') + u'=' + QString::number(finding.amount));
    }
    return out;
}

// Joins the reason text of each finding of the kind, one per line, so a test can look for a phrase
// in any of them.
QString reasons(const std::vector<Finding>& findings, FindingKind kind) {
    QStringList out;
    for (const Finding& finding : findings) {
        if (finding.kind == kind)
            out.append(reasonOf(finding));
    }
    return out.join(u'\n');
}

} // namespace

// A table-driven test of the checks, plus one test of the order in which findings of several kinds
// come out.
class TestChecks : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void kindsComeInOrderNewestFirst();
};

// Each row gives the statements as lists of specs, the finding kind to keep, the expected findings
// in order, and a phrase that some reason must contain. An empty phrase skips that last check.
void TestChecks::rules_data() {
    QTest::addColumn<QList<QStringList>>("months");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("reasonHolds");

    const int repeated = int(FindingKind::repeated);
    QTest::newRow("double in one statement")
        << QList<QStringList>{{"2024/12/01;ストアＡ;1,000", "2024/12/02;ストアＡ;1,000",
                               "2024/12/01;ストアＡ;1,000"}}
        << repeated << QStringList{"1:1+1:3=2000"} << u"2回請求"_qs;
    // The merchant is written once in full-width and once in half-width letters, across two
    // statements, and still counts as one. The reason names both statements by their pay months.
    QTest::newRow("double billed again next month")
        << QList<QStringList>{{"2024/12/01;ストアＡ;1,000"}, {"2024/12/01;ｽﾄｱA;1,000"}} << repeated
        << QStringList{"1:1+2:1=2000"} << u"2025年1月分、2025年2月分"_qs;
    // Two ways of cancelling a purchase: a negative amount in the same statement, or a line with
    // the correction sign 取消 and an empty payment. Either way, nothing is double.
    QTest::newRow("purchase and its cancellation")
        << QList<QStringList>{{"2024/12/01;ストアＡ;1,000", "2024/12/01;ストアＡ;-1,000"},
                              {"2024/12/05;ストアＢ;500", "2024/12/05;ストアＢ;500;sign=取消;pay="}}
        << repeated << QStringList{} << QString();
    // Three purchases and one correction leave two charges, so the finding stands and lists all
    // four lines. Its amount adds all four: 4 × 1,000 = 4,000.
    QTest::newRow("purchase cancelled once of three")
        << QList<QStringList>{{"2024/12/01;ストアＡ;1,000", "2024/12/01;ストアＡ;1,000",
                               "2024/12/01;ストアＡ;1,000;sign=取消", "2024/12/01;ストアＡ;1,000"}}
        << repeated << QStringList{"1:1+1:2+1:3+1:4=4000"} << u"2回請求"_qs;
    // Each month's instalment line repeats the purchase date, merchant and amount with only its
    // count differing, and must not be taken as billed twice.
    QTest::newRow("three months of one instalment purchase")
        << QList<QStringList>{{"2024/11/01;家電店;30,000;pay=10,000;kind=分割;n=1/3"},
                              {"2024/11/01;家電店;30,000;pay=10,000;kind=分割;n=2/3"},
                              {"2024/11/01;家電店;30,000;pay=10,000;kind=分割;n=3/3"}}
        << repeated << QStringList{} << QString();
    // Lines that differ only by their user are not double.
    QTest::newRow("two users buy the same on one day")
        << QList<QStringList>{{"2024/12/01;ストアＡ;1,000", "2024/12/01;ストアＡ;1,000;user=家族"}}
        << repeated << QStringList{} << QString();
    // Lines with no date are not compared, even when the merchant and amount are the same in each
    // month.
    QTest::newRow("fee lines without a day each month")
        << QList<QStringList>{{";リボ手数料;300"}, {";リボ手数料;300"}} << repeated << QStringList{}
        << QString();

    const int recurring = int(FindingKind::recurring);
    // The same merchant and amount appear in three statements in a row. The finding carries that
    // amount, and the reason counts three months from the first pay month, 2025/01.
    QTest::newRow("subscription of three months")
        << QList<QStringList>{{"2024/12/03;ネットフリックス;1,490"},
                              {"2025/01/03;ネットフリックス;1,490"},
                              {"2025/02/03;ネットフリックス;1,490"}}
        << recurring << QStringList{"1:1+2:1+3:1=1490"} << u"2025年1月から3か月"_qs;
    // A new amount kept for two statements counts as the current price. The finding's amount is
    // the newer 1,990, and the reason names the old and the new price.
    QTest::newRow("price change that holds")
        << QList<QStringList>{{"2024/12/03;動画Ｘ;1,490"},
                              {"2025/01/03;動画Ｘ;1,990"},
                              {"2025/02/03;動画Ｘ;1,990"}}
        << recurring << QStringList{"1:1+2:1+3:1=1990"} << u"1,490円から1,990円に"_qs;
    // The new price is seen only once, and the two earlier months alone are not enough, so nothing
    // is found.
    QTest::newRow("change in the newest month does not hold yet")
        << QList<QStringList>{{"2024/12/03;動画Ｘ;1,490"},
                              {"2025/01/03;動画Ｘ;1,490"},
                              {"2025/02/03;動画Ｘ;1,990"}}
        << recurring << QStringList{} << QString();
    // The steps 5,000→5,400 (8%), 5,400→5,900 (about 9.3%) and 5,900→5,400 (about 8.5%) all stay
    // within a tenth. No price change is seen, and the amount given is the newest, 5,400.
    QTest::newRow("within a tenth month to month")
        << QList<QStringList>{{"2024/12/03;電気;5,000"},
                              {"2025/01/03;電気;5,400"},
                              {"2025/02/03;電気;5,900"},
                              {"2025/03/03;電気;5,400"}}
        << recurring << QStringList{"1:1+2:1+3:1+4:1=5400"} << QString();
    // The second and third statements pay in March and April, so February is missing after
    // January. The run that is left, March and April, is only two months and is not found.
    QTest::newRow("a month missing breaks the run")
        << QList<QStringList>{{"2024/12/03;動画Ｘ;1,490"},
                              {"@2025/03", "2025/02/03;動画Ｘ;1,490"},
                              {"@2025/04", "2025/03/03;動画Ｘ;1,490"}}
        << recurring << QStringList{} << QString();
    // From the second statement on, 2,000 twice and then 4,000 twice form one run with one change.
    // The first statement's 1,000 falls outside it, and the amount is the newest, 4,000.
    QTest::newRow("a second change ends the run")
        << QList<QStringList>{{"2024/12/03;店Ｙ;1,000"},
                              {"2025/01/03;店Ｙ;2,000"},
                              {"2025/02/03;店Ｙ;2,000"},
                              {"2025/03/03;店Ｙ;4,000"},
                              {"2025/04/03;店Ｙ;4,000"}}
        << recurring << QStringList{"2:1+3:1+4:1+5:1=4000"} << u"2,000円から4,000円に"_qs;
    // The amounts alternate between 1,000 and 2,000, so no new price holds for two statements in a
    // row.
    QTest::newRow("changes back and forth are no subscription")
        << QList<QStringList>{{"2024/12/03;店Ｙ;1,000"},
                              {"2025/01/03;店Ｙ;2,000"},
                              {"2025/02/03;店Ｙ;1,000"},
                              {"2025/03/03;店Ｙ;2,000"}}
        << recurring << QStringList{} << QString();
    // The same instalment lines as in the double-billing row must not pass for a subscription
    // either.
    QTest::newRow("instalments are no subscription")
        << QList<QStringList>{{"2024/11/01;家電店;30,000;pay=10,000;kind=分割;n=1/3"},
                              {"2024/11/01;家電店;30,000;pay=10,000;kind=分割;n=2/3"},
                              {"2024/11/01;家電店;30,000;pay=10,000;kind=分割;n=3/3"}}
        << recurring << QStringList{} << QString();

    const int fresh = int(FindingKind::newMerchant);
    // 店Ａ appears in the first statement, so only 店Ｂ in the third statement is new. Its two lines
    // form one finding of 700 + 300 = 1,000. The second statement's merchant is not found, because
    // it has only one earlier month.
    QTest::newRow("new after two earlier months")
        << QList<QStringList>{{"2024/12/01;店Ａ;100"},
                              {"2025/01/01;ﾐｾA;100"},
                              {"2025/02/01;店Ａ;100", "2025/02/02;店Ｂ;700", "2025/02/03;店Ｂ;300"}}
        << fresh << QStringList{"3:2+3:3=1000"} << u"前の2か月"_qs;
    // With a single earlier statement, nothing counts as new.
    QTest::newRow("nothing new with one earlier month")
        << QList<QStringList>{{"2024/12/01;店Ａ;100"}, {"2025/01/02;店Ｂ;700"}} << fresh
        << QStringList{} << QString();
    // Merchant names are compared whole, so another branch of the same chain is a new merchant.
    QTest::newRow("two stores of a chain are two merchants")
        << QList<QStringList>{{"2024/12/01;セブン 新宿店;100"},
                              {"2025/01/01;セブン 新宿店;100"},
                              {"2025/02/01;セブン 渋谷店;100"}}
        << fresh << QStringList{"3:1=100"} << QString();

    const int large = int(FindingKind::large);
    // The reason gives 2,000 as the usual amount, from the earlier 2,000, 3,000 and 2,000. 10,000
    // is five times that and is found; 9,999 is just below and is not.
    QTest::newRow("five times the usual")
        << QList<QStringList>{{"2024/12/01;店Ａ;2,000", "2024/12/02;店Ａ;3,000"},
                              {"2025/01/01;店Ａ;2,000"},
                              {"2025/02/01;店Ａ;10,000", "2025/02/02;店Ａ;9,999"}}
        << large << QStringList{"3:1=10000"} << u"いつもの金額（2,000円）"_qs;
    // 9,000 is nine times the earlier 1,000 but under 10,000, so it is not large.
    QTest::newRow("five times but under ten thousand")
        << QList<QStringList>{{"2024/12/01;店Ａ;1,000"}, {"2025/01/01;店Ａ;9,000"}} << large
        << QStringList{} << QString();
    // 6,001 is more than one and a half times 4,000 (6,000), and 4,000 is more than that of the
    // 100 beside it. Both are found, the newer statement first.
    QTest::newRow("new merchant above every other line by half")
        << QList<QStringList>{{"2024/12/01;店Ａ;4,000", "2024/12/02;店Ｂ;100"},
                              {"2025/01/01;店Ｃ;6,001", "2025/01/02;店Ｄ;100"}}
        << large << QStringList{"2:1=6001", "1:1=4000"} << QString();
    // 6,000 is exactly one and a half times 4,000, which is not more than it.
    QTest::newRow("only by half is not more than half")
        << QList<QStringList>{{"2024/12/01;店Ａ;4,000"}, {"2025/01/01;店Ｃ;6,000"}} << large
        << QStringList{} << QString();
    // The pay months 2024/01 and 2025/01 lie twelve months apart, and the 100,000 line is left out
    // of the comparison. 6,001 measured against 100 is therefore found.
    QTest::newRow("older than twelve months do not count")
        << QList<QStringList>{{"@2024/01", "2023/12/01;店Ａ;100,000"},
                              {"@2025/01", "2024/12/01;店Ｃ;6,001", "2024/12/01;店Ｄ;100"}}
        << large << QStringList{"2:1=6001"} << QString();

    const int fee = int(FindingKind::fee);
    QTest::newRow("fee words and month-only dates")
        << QList<QStringList>{{"2024/12/01;店Ａ;100", "2024/12;ＪＣＢ年会費;1,375",
                               ";ショッピングリボ手数料;212", "2024/12/03;店Ｂ;1;note=延滞利息",
                               "2024/12;カード;550"}}
        << fee << QStringList{"1:5=550", "1:4=1", "1:3=212", "1:2=1375"} << u"「年会費」"_qs;

    const int overseas = int(FindingKind::overseas);
    // Lines marked abroad in one statement form one finding of 2,000 + 8,000 = 10,000, and the
    // reason gives their count and total payment. The second statement has no such lines and gives
    // no finding.
    QTest::newRow("overseas lines of each statement")
        << QList<QStringList>{{"2024/12/01;店Ａ;100", "2024/12/02;AMAZON US;2,000;abroad",
                               "2024/12/03;HOTEL;8,000;abroad"},
                              {"2025/01/01;店Ａ;100"}}
        << overseas << QStringList{"1:2+1:3=10000"} << u"2件、お支払い金額の合計10,000円"_qs;
}

// Runs the checks on the built book, keeps findings of the row's kind and compares them in order.
// The reason phrase is checked only when given, and every reason of that kind is printed on
// failure.
void TestChecks::rules() {
    QFETCH(QList<QStringList>, months);
    QFETCH(int, kind);
    QFETCH(QStringList, found);
    QFETCH(QString, reasonHolds);
    const std::vector<Finding> findings = runChecks(bookOf(months));
    QCOMPARE(described(findings, FindingKind(kind)), found);
    if (!reasonHolds.isEmpty())
        QVERIFY2(reasons(findings, FindingKind(kind)).contains(reasonHolds),
                 qPrintable(reasons(findings, FindingKind(kind))));
}

// Each finding is named by its kind and by the sheet of its last line. The expected list has the
// kinds in a fixed order (double, recurring, new, large, fee, overseas) and, within one kind, the
// newest statement first, as the three overseas findings show.
void TestChecks::kindsComeInOrderNewestFirst() {
    // 店Ａ at 1,000 abroad in every month is both recurring and overseas in each statement. The two
    // equal 店Ｂ lines make the double in sheet 2. 店Ｅ at 50,000 is both new and large in sheet 3.
    // The month-only 年会費 line is the fee in sheet 1.
    const std::vector<Finding> findings = runChecks(
        bookOf({{"2024/12/01;店Ａ;1,000;abroad", "2024/12;年会費;1,375"},
                {"2025/01/01;店Ａ;1,000;abroad", "2025/01/07;店Ｂ;300", "2025/01/07;店Ｂ;300"},
                {"2025/02/01;店Ａ;1,000;abroad", "2025/02/05;店Ｅ;50,000"}}));
    QStringList kinds;
    // lines.back() is the finding's last line, so the recurring finding over sheets 1 to 3 shows
    // as sheet 3.
    for (const Finding& finding : findings)
        kinds.append(kindName(finding.kind) + u' ' + QString::number(finding.lines.back().sheet));
    QCOMPARE(kinds, (QStringList{"double 2", "recurring 3", "new 3", "large 3", "fee 1",
                                 "overseas 3", "overseas 2", "overseas 1"}));
}

QTEST_GUILESS_MAIN(TestChecks)
#include "tst_checks.moc"
