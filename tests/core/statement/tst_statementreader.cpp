/*
 * Checks that readStatement, working on a statement large enough to be cut into several pieces,
 * gives the same rows as reading the text whole. The whole-text reading runs linesOfText,
 * reassemble and splitCsvFields over each record line. Data rows vary the line break, how often a
 * record is broken in two, the encoding, and whether the first field is quoted.
 */
#include "core/statement/CsvFields.h"
#include "core/statement/StatementReader.h"
#include "core/statement/StatementText.h"
#include "core/statement/TradeDate.h"
#include "core/text/TrimmedText.h"
#include "support/StatementFixture.h"

#include <QTest>

using namespace StatementFixture;

namespace {

// The rows of a statement's record lines read whole, line after line.
QList<QStringList> rowsReadWhole(const QString& text) {
    // Lines are reassembled first, so a record broken by one line break counts as one row.
    StatementLines lines = linesOfText(text);
    lines.reassemble();
    QList<QStringList> rows;
    // Lines before index 6 are not taken as records.
    for (qsizetype i = 6; i < lines.size(); ++i) {
        QStringList row;
        const QStringList fields = splitCsvFields(lines.line(i));
        for (qsizetype c = 0; c < fields.size(); ++c) {
            // Every field but the third is trimmed. The third goes through the same record-date
            // formatting the reader applies.
            if (c != 2) {
                row.append(trimmedText(fields[c]).toString());
                continue;
            }
            // The buffer is sized by maxLength for the field's length. writeRecordDate returns how
            // many characters it wrote, and truncate drops the rest.
            QString date(TradeDate::maxLength(fields[c].size()), Qt::Uninitialized);
            date.truncate(TradeDate::writeRecordDate(fields[c], date.data()));
            row.append(date);
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

// A statement of many pieces read side by side in parts.
class TestStatementReader : public QObject {
    Q_OBJECT
private slots:
    void largeStatementReadsAsWhole_data();
    void largeStatementReadsAsWhole();
};

void TestStatementReader::largeStatementReadsAsWhole_data() {
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<int>("splitEvery"); // a record broken in two every so many; 0 none
    QTest::addColumn<bool>("utf8");
    // No line begins with a quote, so that pieces end anywhere, also within a broken record.
    QTest::addColumn<bool>("bareFirstField");

    QTest::newRow("carriage returns alone") << u"\r"_qs << 0 << false << false;
    QTest::newRow("records broken in two") << u"\r\n"_qs << 37 << false << false;
    QTest::newRow("broken in two, line feeds") << u"\n"_qs << 1001 << false << false;
    QTest::newRow("UTF-8 with byte-order mark") << u"\r\n"_qs << 53 << true << false;
    QTest::newRow("every record broken, none begins with a quote")
        << u"\r\n"_qs << 1 << false << true;
}

void TestStatementReader::largeStatementReadsAsWhole() {
    QFETCH(QString, lineBreak);
    QFETCH(int, splitEvery);
    QFETCH(bool, utf8);
    QFETCH(bool, bareFirstField);
    // Some 2.5 MB: several pieces, and more than one part where there are cores for them.
    QStringList records;
    // 22,000 records. Every third merchant is full-width and starts with ＪＲ; the others are ASCII
    // with the record's number.
    for (int i = 0; i < 22000; ++i) {
        const QString merchant =
            i % 3 == 0 ? u"ＪＲ東日本　モバイルＳｕｉｃａ"_qs : u"AMAZON.CO.JP  %1"_qs.arg(i);
        records.append(
            StatementFixture::recordLine(u"2024/12/%1"_qs.arg(i % 28 + 1, 2, 10, QChar(u'0')),
                                         QString::number(i * 7 % 100000), merchant));
        // The break goes after ＪＲ, so it only lands in records whose index is divisible by 3. With
        // splitEvery 37, records 0 and 111 break, but 37 and 74 do not.
        if (splitEvery > 0 && i % splitEvery == 0)
            records.last().replace(u"ＪＲ"_qs, u"ＪＲ"_qs + lineBreak);
        if (bareFirstField)
            records.last().replace(u"\"本人\""_qs, u"本人"_qs);
    }
    const QString text =
        StatementFixture::statement(u"2025/01/10"_qs, records).join(lineBreak) + lineBreak;
    // UTF-8 rows get a byte-order mark; the others are encoded in code page 932.
    const QByteArray bytes = utf8 ? "\xEF\xBB\xBF" + text.toUtf8() : StatementFixture::cp932(text);
    // Guarantees more than four pieces, so cuts fall inside the data.
    QVERIFY(bytes.size() > 4 * statementPieceSize);

    const Statement statement = readStatement(bytes, u"202501meisai.csv"_qs);
    QVERIFY(statement.loaded());
    QList<QStringList> rows;
    for (const ReportRow& row : statement.rows.rows)
        rows.append(row.texts());
    const QList<QStringList> expected = rowsReadWhole(text);
    // Comparing sizes first reports a lost or extra row more plainly than a list difference.
    QCOMPARE(rows.size(), expected.size());
    QCOMPARE(rows, expected);
}

QTEST_APPLESS_MAIN(TestStatementReader)
#include "tst_statementreader.moc"
