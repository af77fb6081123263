#include "core/statement/StatementReader.h"
#include "library/StatementKey.h"
#include "support/StatementFixture.h"

#include <QCryptographicHash>
#include <QtTest>

using namespace StatementFixture;

namespace {

// The key as the library has always stored it: each record as its number of texts, their
// lengths and their UTF-16 code units, the summary first.
QByteArray keyAsStored(const Statement& statement) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto addNumber = [&](qsizetype number) {
        const quint32 value = quint32(number);
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&value), sizeof value));
    };
    const auto addRecord = [&](const QStringList& texts) {
        addNumber(texts.size());
        for (const QString& text : texts)
            addNumber(text.size());
        for (const QString& text : texts)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.constData()),
                                        text.size() * qsizetype(sizeof(QChar))));
    };
    addRecord(statement.summaryRow);
    for (const ReportRow& row : statement.rows.rows)
        addRecord(row.texts());
    return hash.result();
}

} // namespace

// A statement's key names it in every user's library: it must not change with how it is worked
// out.
class StatementKeyTest : public QObject {
    Q_OBJECT

private slots:
    void keyIsTheStoredOne_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("merchantLength");
        QTest::newRow("one record") << 1 << 8;
        QTest::newRow("a record longer than a hashed piece") << 3 << 40000;
        QTest::newRow("records over many pieces") << 3000 << 12;
    }
    void keyIsTheStoredOne() {
        QFETCH(int, records);
        QFETCH(int, merchantLength);
        QStringList lines;
        for (int record = 0; record < records; ++record)
            lines.append(recordLine(u"2024/12/01"_qs, QString::number(record + 1),
                                    QString(merchantLength, QChar(u'店'))));
        const Statement read =
            readStatement(cp932(joinLines(statement(u"2025/01/10"_qs, lines))), u"a.csv"_qs);
        QCOMPARE(int(read.rows.rows.size()), records);
        QCOMPARE(statementKey(read.summaryRow, read.rows).toHex(), keyAsStored(read).toHex());
    }

    // The key of one small statement, as written in libraries since the first.
    void keyOfAKnownStatement() {
        const Statement read = readStatement(
            cp932(joinLines(statement(u"2025/01/10"_qs, {recordLine()}))), u"a.csv"_qs);
        QCOMPARE(statementKey(read.summaryRow, read.rows).toHex(),
                 QByteArray("b3ed892130e13139c160dc6a205f0fd6187bbc5647a0d8debcd65a4f5b469875"));
    }
};

QTEST_MAIN(StatementKeyTest)
#include "tst_statementkey.moc"
