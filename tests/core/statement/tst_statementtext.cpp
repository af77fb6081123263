/*
 * Tests the text layer under statement reading. linesOfText splits lines and normalises spaces;
 * reassemble mends records broken by one line break; readableBytes and StatementLines::decode turn
 * code page 932, UTF-8 or UTF-16 bytes into text. Reading piece by piece, cutting at line ends
 * found by nextLineEnd, must give the same lines as reading the whole text. maxRecordCount must
 * bound the number of records from above without counting lines that cannot be records.
 */
#include "core/statement/CsvFields.h"
#include "core/statement/SourceEncoding.h"
#include "core/statement/StatementText.h"
#include "support/StatementFixture.h"

#include <QStringDecoder>
#include <QTest>

using namespace StatementFixture;

namespace {

// Copies each line into a QString so the result can be compared with a QStringList.
QStringList linesOf(const StatementLines& lines) {
    QStringList result;
    for (qsizetype i = 0; i < lines.size(); ++i)
        result.append(lines.line(i).toString());
    return result;
}

} // namespace

class TestStatementText : public QObject {
    Q_OBJECT

private slots:
    void splitsLines_data();
    void splitsLines();
    void normalisesSpaces_data();
    void normalisesSpaces();
    void reassemblesRecords_data();
    void reassemblesRecords();
    void decodes_data();
    void decodes();
    void pairsAgreeWithTheConverter();
    void piecesReassembleAsWhole_data();
    void piecesReassembleAsWhole();
    void countsRecordsAtMost_data();
    void countsRecordsAtMost();
};

void TestStatementText::splitsLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << u"a\r\nb"_qs << QStringList{"a", "b"};
    QTest::newRow("lone CR") << u"a\rb"_qs << QStringList{"a", "b"};
    QTest::newRow("lone LF") << u"a\nb"_qs << QStringList{"a", "b"};
    // CR LF, lone CR and lone LF each end one line, whichever follows which.
    QTest::newRow("mixed breaks") << u"a\r\nb\rc\nd"_qs << QStringList{"a", "b", "c", "d"};
    QTest::newRow("trailing break makes no empty line")
        << u"a\r\nb\r\n"_qs << QStringList{"a", "b"};
    QTest::newRow("two CR LF make an empty line") << u"a\r\n\r\nb"_qs << QStringList{"a", "", "b"};
    // CR followed by CR LF is two breaks, not one, so an empty line lies between them.
    QTest::newRow("CR then CR LF") << u"a\r\r\nb"_qs << QStringList{"a", "", "b"};
    // LF followed by CR is also two breaks; only CR then LF forms a pair.
    QTest::newRow("LF then CR") << u"a\n\rb"_qs << QStringList{"a", "", "b"};
    QTest::newRow("two trailing breaks") << u"a\r\n\r\n"_qs << QStringList{"a", ""};
    QTest::newRow("only a break") << u"\r\n"_qs << QStringList{""};
    QTest::newRow("empty text") << QString() << QStringList{};
    QTest::newRow("normalised before splitting")
        << u"a\u3000\u3000b\r\nc    d"_qs << QStringList{"a b", "c  d"};
}

void TestStatementText::splitsLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(linesOf(linesOfText(text)), lines);
}

void TestStatementText::normalisesSpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalised");

    // An ideographic space becomes a space. Each pair of spaces then becomes one space, counted
    // from the run's start, so 2 become 1, 3 become 2, 4 become 2 and 5 become 3.
    QTest::newRow("ideographic space") << u"a\u3000b"_qs << u"a b"_qs;
    QTest::newRow("one space stays") << u"a b"_qs << u"a b"_qs;
    QTest::newRow("two spaces") << u"a  b"_qs << u"a b"_qs;
    QTest::newRow("three spaces") << u"a   b"_qs << u"a  b"_qs;
    QTest::newRow("four spaces") << u"a    b"_qs << u"a  b"_qs;
    QTest::newRow("five spaces") << u"a     b"_qs << u"a   b"_qs;
    QTest::newRow("two ideographic spaces") << u"\u3000\u3000"_qs << u" "_qs;
    QTest::newRow("space and ideographic space") << u"a \u3000b"_qs << u"a b"_qs;
    QTest::newRow("pairs in separate places") << u"  a  b  "_qs << u" a b "_qs;
    QTest::newRow("tabs untouched") << u"a\t\tb"_qs << u"a\t\tb"_qs;
}

void TestStatementText::normalisesSpaces() {
    QFETCH(QString, text);
    QFETCH(QString, normalised);
    QCOMPARE(linesOf(linesOfText(text)), QStringList{normalised});
}

void TestStatementText::reassemblesRecords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("quoted lines untouched")
        << u"\"a\"\r\n\"b\""_qs << QStringList{"\"a\"", "\"b\""};
    QTest::newRow("one break in a field mended")
        << u"\"a\",\"b\r\nc\",\"d\"\r\n\"e\""_qs << QStringList{"\"a\",\"b\r\nc\",\"d\"", "\"e\""};
    QTest::newRow("lone LF mended with CR LF")
        << u"\"a\nb\"\r\n\"c\""_qs << QStringList{"\"a\r\nb\"", "\"c\""};
    // Lines join only in pairs, so a field broken twice keeps its second break.
    QTest::newRow("two breaks in a field stay broken")
        << u"\"a\",\"b\r\nc\r\nd\",\"e\""_qs << QStringList{"\"a\",\"b\r\nc", "d\",\"e\""};
    QTest::newRow("next line begins with a quote") << u"a\r\n\"b\""_qs << QStringList{"a", "\"b\""};
    QTest::newRow("empty line between quoted lines")
        << u"\"a\"\r\n\r\n\"b\""_qs << QStringList{"\"a\"", "", "\"b\""};
    QTest::newRow("empty line does not end with a quote")
        << u"\"a\"\r\n\r\nb"_qs << QStringList{"\"a\"", "\r\nb"};
    QTest::newRow("empty line does not begin with a quote")
        << u"a\r\n\r\n\"b\""_qs << QStringList{"a\r\n", "\"b\""};
}

void TestStatementText::reassemblesRecords() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    StatementLines statement = linesOfText(text);
    statement.reassemble();
    QCOMPARE(linesOf(statement), lines);
}

void TestStatementText::decodes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString japanese = u"今回のお支払日,ｶﾀｶﾅ"_qs;
    QTest::newRow("code page 932") << StatementFixture::cp932(japanese) << japanese;
    // Both exist only in the Windows form of Shift_JIS.
    QTest::newRow("code page 932 extensions") << QByteArray("\x87\x40\x81\x60") << u"①～"_qs;
    // ASCII is decoded the same either way.
    QTest::newRow("ASCII") << QByteArray("a,b\r\n") << u"a,b\r\n"_qs;
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + japanese.toUtf8() << japanese;
    // Only the byte-order mark is dropped; the text after it is kept as it is.
    QTest::newRow("byte-order mark before ASCII") << QByteArray("\xEF\xBB\xBF,,a") << u",,a"_qs;
    QTest::newRow("UTF-8 without byte-order mark") << japanese.toUtf8() << japanese;
    // Where Windows and Qt's converter differ, statements are read as Windows reads them.
    QTest::newRow("control codes as they are")
        << QByteArray("\x82\xA0\x1A\x1C\x7F") << u"あ\u001A\u001C\u007F"_qs;
    // Single bytes with no character come out as the code points listed, not as U+FFFD.
    QTest::newRow("bytes without a character")
        << QByteArray("\x82\xA0\x80\xA0\xFD\xFE\xFF") << u"あ\u0080\uF8F0\uF8F1\uF8F2\uF8F3"_qs;
    // A lead byte with no trail becomes "・". A comma after it stays a comma, so field boundaries
    // survive.
    QTest::newRow("lead byte at the end") << QByteArray("a\x82") << u"a・"_qs;
    QTest::newRow("lead byte before a comma")
        << QByteArray("\x82\xA0\x82,\x82\xA0") << u"あ・,あ"_qs;
    QTest::newRow("pair without a character") << QByteArray("\x82\xA0\x85\x40") << u"あ・"_qs;
    // A UTF-8 byte-order mark does not force UTF-8 when the bytes that follow are code page 932.
    QTest::newRow("code page 932 after a UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + StatementFixture::cp932(japanese) << japanese;
    QTest::newRow("UTF-16LE with byte-order mark")
        << QByteArray::fromHex("fffe ca4e 2c00") << u"今,"_qs;
    QTest::newRow("UTF-16BE with byte-order mark")
        << QByteArray::fromHex("feff 4eca 002c") << u"今,"_qs;
    // An odd trailing byte of UTF-16 becomes U+FFFD.
    QTest::newRow("UTF-16 ending in half a character")
        << QByteArray::fromHex("fffe 2c00 61") << u",\uFFFD"_qs;
}

void TestStatementText::decodes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // readableBytes picks the decoding. text() and utf8 go both to decode and to read, and read
    // must split exactly as linesOfText does on the decoded text.
    const Result<ReadableBytes> readable = readableBytes(bytes);
    QVERIFY2(readable, qPrintable(readable.error()));
    QCOMPARE(StatementLines::decode(readable.value().text(), readable.value().utf8), text);
    StatementLines read;
    read.read(readable.value().text(), readable.value().utf8);
    QCOMPARE(linesOf(read), linesOf(linesOfText(text)));
}

// Every double-byte character is the one Qt's converter gives; pairs it has none for are "・".
void TestStatementText::pairsAgreeWithTheConverter() {
    // Stateless, so each pair is decoded on its own with nothing carried over from the pair
    // before.
    QStringDecoder converter("windows-31j", QStringDecoder::Flag::Stateless);
    // Leads 0x81 to 0x9F and 0xE0 to 0xFC, with trails 0x40 to 0xFC except 0x7F: 60 leads times
    // 188 trails gives 11,280 pairs.
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            const QByteArray pair = QByteArray(1, char(lead)) + char(trail);
            QString expected = converter.decode(pair);
            // Any result that is not exactly one character, or is U+FFFD or U+001A, counts as
            // having no character.
            if (expected.size() != 1 || expected == u"\uFFFD"_qs || expected == u"\u001A"_qs)
                expected = u"・"_qs;
            // QFAIL stops at the first pair that differs and reports it in hex.
            if (StatementLines::decode(pair, false) != expected)
                QFAIL(
                    qPrintable(QStringLiteral("bytes %1").arg(QString::fromLatin1(pair.toHex()))));
        }
    }
}

void TestStatementText::piecesReassembleAsWhole_data() {
    QTest::addColumn<QString>("text");

    // Runs of lines that join in pairs counted from the run's start, wherever a piece ends.
    QTest::newRow("unquoted lines") << u"a\r\nb\r\nc\r\nd\r\ne\r\n"_qs;
    QTest::newRow("empty lines") << u"\"a\"\r\n\r\n\r\n\r\n\r\n\"b\"\n"_qs;
    QTest::newRow("quoted and unquoted ends") << u"\"a\"\r\nb\r\n\"c\r\nd\"\r\ne\rf\ng\"\r\n\"h"_qs;
}

// Read piece by piece, cut at each line's end, the lines are those of the whole text.
void TestStatementText::piecesReassembleAsWhole() {
    QFETCH(QString, text);
    StatementLines whole = linesOfText(text);
    whole.reassemble();
    const QByteArray bytes = text.toUtf8();
    // Every piece size from 1 to 8 bytes shifts where cuts fall, so each run of lines is cut at
    // different points.
    for (qsizetype pieceSize = 1; pieceSize <= 8; ++pieceSize) {
        QStringList pieces;
        StatementLines lines;
        for (qsizetype at = 0; at < bytes.size();) {
            // The cut is the line end nextLineEnd finds from at + pieceSize, so a piece can run
            // past the requested size.
            const qsizetype cut = nextLineEnd(bytes, at + pieceSize);
            lines.read(QByteArrayView(bytes).sliced(at, cut - at), true);
            // The flag is true while more bytes follow and false on the last piece.
            lines.reassemble(cut < bytes.size());
            // What lines holds after each piece is appended. The final comparison therefore
            // requires each piece's lines to follow on from earlier ones without repeats or gaps.
            pieces += linesOf(lines);
            at = cut;
        }
        QCOMPARE(pieces, linesOf(whole));
    }
}

void TestStatementText::countsRecordsAtMost_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("breaks alone") << QByteArray("\r\r\n\n\n\r");
    const QByteArray record = ",,,,,,,,,,,";
    QTest::newRow("one record") << record;
    QTest::newRow("each kind of break")
        << record + "\r\n" + record + "\r" + record + "\n" + record + "\r";
    QTest::newRow("a record between empty lines") << "\r\n\r\n" + record + "\r\n\r\n";
    // Breaks and commas on both sides of every sixteen-byte boundary, a pair split by one.
    QByteArray mixed;
    // Indices come from (i*i + 7*i) % 13 into a 13-character string of CR, LF, LF and ten commas,
    // scattering breaks and commas irregularly.
    for (int i = 0; i < 400; ++i)
        mixed += "\r\n\n,,,,,,,,,,"[(i * i + 7 * i) % 13];
    QTest::newRow("mixed, longer than sixteen bytes") << mixed;
    // 15 commas then CR LF puts the pair across the sixteen-byte boundary. The first line has 16
    // fields, so there is 1 record and 26 commas, and counted must be 1 or 2.
    QTest::newRow("pair across sixteen bytes") << QByteArray(15, ',') + "\r\n" + record;
}

// Room for a statement's rows is made from this count: never fewer than the records, and
// nothing for lines that cannot be one.
void TestStatementText::countsRecordsAtMost() {
    QFETCH(QByteArray, bytes);
    // The bytes are all ASCII, so Latin-1 gives the same text as any decoding would.
    StatementLines lines = linesOfText(QString::fromLatin1(bytes));
    lines.reassemble();
    qsizetype records = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        records += splitCsvFields(lines.line(i)).size() == 12;
    const qsizetype counted = maxRecordCount(bytes);
    // Each 12-field record has at least 11 commas. In the four-record row, 44 commas allow at most
    // 4, so counted must be exactly 4.
    QVERIFY2(counted >= records && counted <= bytes.count(',') / 11,
             qPrintable(QStringLiteral("%1 for %2 records").arg(counted).arg(records)));
}

QTEST_APPLESS_MAIN(TestStatementText)
#include "tst_statementtext.moc"
