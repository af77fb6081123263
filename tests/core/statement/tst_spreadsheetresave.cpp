/*
 * Checks that readStatement accepts a spreadsheet re-save of a card statement as the same
 * statement. A re-save drops the leading zeros and blank of dates and the separators of amounts,
 * and quotes only the fields that need it. The pay date, summary, captions, rows and failures must
 * equal those read from the card service's form, with CR LF or LF line breaks, and the statement
 * is flagged as re-saved. A second test checks that the card service's form still fails its own
 * format checks when it deviates, without being taken for a re-save.
 */
#include "core/statement/StatementReader.h"
#include "support/StatementFixture.h"

#include <QTest>

using namespace StatementFixture;

namespace {

// The file name appears in the failure messages, so the expected failures include it.
const QString name = u"202501meisai.csv"_qs;

// Lines are joined and encoded in code page 932 before reading, as the reader gets them as bytes.
Statement read(const QStringList& lines) {
    return readStatement(cp932(joinLines(lines)), name);
}

// The texts of each row are compared, so both forms must give the same displayed values.
QList<QStringList> rowsOf(const Statement& statement) {
    QList<QStringList> rows;
    for (const ReportRow& row : statement.rows.rows)
        rows.append(row.texts());
    return rows;
}

} // namespace

class TestSpreadsheetResave : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheOriginal_data();
    void readsAsTheOriginal();
    void cardServiceFormKeepsItsChecks_data();
    void cardServiceFormKeepsItsChecks();
};

void TestSpreadsheetResave::readsAsTheOriginal_data() {
    QTest::addColumn<QStringList>("original");
    QTest::addColumn<QStringList>("resaved");

    QTest::newRow("one line") << statement(u"2025/01/10"_qs, {recordLine()}) << resavedStatement();

    const QStringList heading = {headingCaptions().join(u',')};
    // The first five lines of a re-save are its summary part, and the detail heading follows them.
    const auto summary = [](const QString& payDate) { return resavedStatement(payDate).mid(0, 5); };
    // Amounts such as "269,310" become 269310 in the re-save, and dates lose their leading blank
    // and zero.
    QTest::newRow("instalments")
        << statement(u"2025/02/10"_qs,
                     {quoted({"本人", "ショッピング", " 2024/12/05", "ＡＭＡＺＯＮ．ＣＯ．ＪＰ",
                              "269,310", "分割", "1回目", "", "89,770", "国内", "", ""}),
                      quoted({"家族", "キャッシング", " 2024/11/30", "ＡＴＭ", "1,000,000", "リボ",
                              "", "", "100,000", "国内", "", ""}),
                      quoted({"本人", "年会費", " 2024/12", "年会費", "1,375", "1回", "", "",
                              "1,375", "国内", "", ""})})
        << summary(u"2025/2/10"_qs) + heading +
               QStringList{
                   u"本人,ショッピング,2024/12/5,ＡＭＡＺＯＮ．ＣＯ．ＪＰ,269310,分割,1回目,,89770,国内,,"_qs,
                   u"家族,キャッシング,2024/11/30,ＡＴＭ,1000000,リボ,,,100000,国内,,"_qs,
                   u"本人,年会費,2024/12,年会費,1375,1回,,,1375,国内,,"_qs};
    // Only fields holding a comma, a quote or a line break stay quoted in the re-save, with their
    // quotes doubled.
    QTest::newRow("overseas, a refund, quotes and a break in fields")
        << statement(u"2025/03/10"_qs,
                     {quoted({"本人", "ショッピング", " 2025/01/09", "APPLE.COM/BILL", "-1,234",
                              "1回", "", "*", "-1,234", "海外", "USD 8.00, 154.25円", ""}),
                      quoted({"本人", "ショッピング", " 2025/01/31", "引用\"符\"\r\n次行", "980",
                              "1回", "", "", "980", "国内", "", ""})})
        << summary(u"2025/3/10"_qs) + heading +
               QStringList{
                   u"本人,ショッピング,2025/1/9,APPLE.COM/BILL,-1234,1回,,*,-1234,海外,\"USD 8.00, 154.25円\","_qs,
                   u"本人,ショッピング,2025/1/31,\"引用\"\"符\"\"\r\n次行\",980,1回,,,980,国内,,"_qs};
    // A line ending with an empty field, one beginning with one, and two wholly empty records.
    QTest::newRow("empty fields at the ends of lines")
        << statement(u"2025/04/10"_qs, {quoted({"本人", "ショッピング", " 2025/03/01", "書店",
                                                "880", "1回", "", "", "880", "国内", "", ""}),
                                        quoted({"", "ショッピング", " 2025/03/02", "書店", "990",
                                                "1回", "", "", "990", "国内", "", ""}),
                                        quoted(QStringList(12)), quoted(QStringList(12))})
        << summary(u"2025/4/10"_qs) + heading +
               QStringList{u"本人,ショッピング,2025/3/1,書店,880,1回,,,880,国内,,"_qs,
                           u",ショッピング,2025/3/2,書店,990,1回,,,990,国内,,"_qs,
                           u",,,,,,,,,,,"_qs, u",,,,,,,,,,,"_qs};
    QTest::newRow("a month without lines")
        << statement(u"2024/12/10"_qs, {}) << summary(u"2024/12/10"_qs) + heading;
    // The impossible day must produce the same failures in both forms. The first six lines are the
    // summary and heading.
    QTest::newRow("a date that is no date fails as in the original")
        << statement(u"2025/01/10"_qs, {recordLine(u"2024/02/30"_qs)})
        << resavedStatement().mid(0, 6) +
               QStringList{
                   u"本人,ショッピング,2024/2/30,セブン－イレブン,1234,1回,,,1234,国内,,"_qs};
}

// The same sheet, rows and summary row as the card service's own file; only the mark differs.
// Whether the re-save ends its lines with CR LF or with LF alone.
void TestSpreadsheetResave::readsAsTheOriginal() {
    QFETCH(QStringList, original);
    QFETCH(QStringList, resaved);
    const Statement expected = read(original);
    QVERIFY(!expected.resaved);
    // Each re-save is read with both line breaks and must give the same result each time.
    for (const QString& lineBreak : {u"\r\n"_qs, u"\n"_qs}) {
        const Statement statement = readStatement(cp932(resaved.join(lineBreak) + lineBreak), name);
        QVERIFY(statement.resaved);
        QCOMPARE(statement.payDateText, expected.payDateText);
        QCOMPARE(statement.summaryCaptions, expected.summaryCaptions);
        QCOMPARE(statement.summaryRow, expected.summaryRow);
        QCOMPARE(statement.detailCaptions, expected.detailCaptions);
        QCOMPARE(rowsOf(statement), rowsOf(expected));
        QCOMPARE(statement.failures, expected.failures);
    }
}

// A record date without zeros fails at the record stage, while a payment date without zeros, or a
// re-save with a needless quote, fails at the summary stage. Separators and the date blank are
// optional, and such rows still load.
void TestSpreadsheetResave::cardServiceFormKeepsItsChecks_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("failures");
    QTest::addColumn<QStringList>("firstRow"); // as shown, when it loads

    const QString summaryStage = u"280.CSVファイルの形式・内容が違います\r\n"_qs + name;
    const QString recordStage = u"CSVファイルの形式・内容が違います\r\n"_qs + name;
    // This is the first row as shown, with the weekday added to the date.
    QStringList row = {"本人",
                       "ショッピング",
                       "2024/12/01(日)",
                       "セブン－イレブン",
                       "1,234",
                       "1回",
                       "",
                       "",
                       "1,234",
                       "国内",
                       "",
                       ""};

    QTest::newRow("payment date without zeros")
        << statement(u"2025/1/10"_qs, {recordLine()}) << QStringList{summaryStage} << QStringList();
    QTest::newRow("record date without zeros")
        << statement(u"2025/01/10"_qs, {recordLine(u"2024/12/5"_qs)}) << QStringList{recordStage}
        << QStringList();
    QStringList plainAmount = row;
    // Both amount columns, indices 4 and 8, lose their separators.
    plainAmount[4] = plainAmount[8] = u"1234"_qs;
    QTest::newRow("amounts without separators")
        << statement(u"2025/01/10"_qs, {recordLine(u"2024/12/01"_qs, u"1234"_qs)}) << QStringList()
        << plainAmount;
    QTest::newRow("dates without their blank")
        << QStringList{statement(u"2025/01/10"_qs, {}).mid(0, 6) +
                       QStringList{quoted({"本人", "ショッピング", "2024/12/01", "セブン－イレブン",
                                           "1,234", "1回", "", "", "1,234", "国内", "", ""})}}
        << QStringList() << row;
    // One field quoted without need: not what a spreadsheet program writes.
    QStringList oneQuoted = resavedStatement();
    // Index 6 is the first record line, after the five summary lines and the heading.
    oneQuoted[6].replace(u"本人"_qs, u"\"本人\""_qs);
    QTest::newRow("a re-save with one field quoted")
        << oneQuoted << QStringList{summaryStage} << QStringList();
}

void TestSpreadsheetResave::cardServiceFormKeepsItsChecks() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, failures);
    QFETCH(QStringList, firstRow);
    const Statement statement = read(lines);
    QVERIFY(!statement.resaved);
    QCOMPARE(statement.failures, failures);
    // value(0) gives an empty list when nothing loads, which matches an empty firstRow.
    QCOMPARE(rowsOf(statement).value(0), firstRow);
}

QTEST_APPLESS_MAIN(TestSpreadsheetResave)
#include "tst_spreadsheetresave.moc"
