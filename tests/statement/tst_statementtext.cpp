/*
 * Tests StatementLines: decoding bytes, normalising spaces, splitting text into lines and
 * rejoining records that a line break inside a quoted field has split. The data-driven cases fix
 * each rule with small inputs. fromBytes must match decode followed by fromText. A brute-force
 * test checks fromBytes against Qt's windows-31j decoder over every single high byte and every
 * two-byte pair.
 */
#include "statement/StatementText.h"
#include "support/StatementFixture.h"

#include <QStringDecoder>
#include <QTest>

namespace {

// Copies each line out as a string so whole results compare with QCOMPARE.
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
    void fastDecodingAgreesWithTheConverter();
};

// CR LF, a lone CR and a lone LF each count as one break. A final break adds no empty line, but
// each further break does. "\r\r\n" is two breaks, a CR and then a CR LF. "\n\r" is also two,
// since only CR followed by LF pairs up.
void TestStatementText::splitsLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << u"a\r\nb"_qs << QStringList{"a", "b"};
    QTest::newRow("lone CR") << u"a\rb"_qs << QStringList{"a", "b"};
    QTest::newRow("lone LF") << u"a\nb"_qs << QStringList{"a", "b"};
    QTest::newRow("mixed breaks") << u"a\r\nb\rc\nd"_qs << QStringList{"a", "b", "c", "d"};
    QTest::newRow("trailing break makes no empty line")
        << u"a\r\nb\r\n"_qs << QStringList{"a", "b"};
    QTest::newRow("two CR LF make an empty line") << u"a\r\n\r\nb"_qs << QStringList{"a", "", "b"};
    QTest::newRow("CR then CR LF") << u"a\r\r\nb"_qs << QStringList{"a", "", "b"};
    QTest::newRow("LF then CR") << u"a\n\rb"_qs << QStringList{"a", "", "b"};
    QTest::newRow("two trailing breaks") << u"a\r\n\r\n"_qs << QStringList{"a", ""};
    QTest::newRow("only a break") << u"\r\n"_qs << QStringList{""};
    QTest::newRow("empty text") << QString() << QStringList{};
    // Two ideographic spaces become two spaces and then one, and four spaces become two.
    QTest::newRow("normalised before splitting")
        << u"a\u3000\u3000b\r\nc    d"_qs << QStringList{"a b", "c  d"};
}

void TestStatementText::splitsLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(linesOf(StatementLines::fromText(text)), lines);
}

// Each ideographic space becomes a space, and each pair of spaces is then collapsed into one. Five
// spaces are two pairs and a single, so they come out as three. A space followed by an ideographic
// space becomes a pair and then one space. Tabs are never touched.
void TestStatementText::normalisesSpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalised");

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
    StatementLines::normalise(text);
    QCOMPARE(text, normalised);
}

// In these cases, a line that does not end with a quote is joined to the next by CR LF when the
// next does not begin with one. A line made by joining is not joined again, so a field holding two
// breaks stays split after the first join. Empty lines take part, since they neither begin nor end
// with a quote.
void TestStatementText::reassemblesRecords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("quoted lines untouched")
        << u"\"a\"\r\n\"b\""_qs << QStringList{"\"a\"", "\"b\""};
    QTest::newRow("one break in a field mended")
        << u"\"a\",\"b\r\nc\",\"d\"\r\n\"e\""_qs << QStringList{"\"a\",\"b\r\nc\",\"d\"", "\"e\""};
    QTest::newRow("lone LF mended with CR LF")
        << u"\"a\nb\"\r\n\"c\""_qs << QStringList{"\"a\r\nb\"", "\"c\""};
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
    StatementLines statement = StatementLines::fromText(text);
    statement.reassemble();
    QCOMPARE(linesOf(statement), lines);
}

// Bytes that start with a UTF-8 byte-order mark are read as UTF-8 with the mark dropped. Valid
// UTF-8 without a mark is read as UTF-8, and anything else as code page 932. A lead byte with
// nothing after it is dropped, and an unmapped byte becomes U+001A.
void TestStatementText::decodes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString japanese = u"今回のお支払日,ｶﾀｶﾅ"_qs;
    QTest::newRow("code page 932") << StatementFixture::cp932(japanese) << japanese;
    // Both exist only in the Windows form of Shift_JIS.
    QTest::newRow("code page 932 extensions") << QByteArray("\x87\x40\x81\x60") << u"①～"_qs;
    QTest::newRow("ASCII") << QByteArray("a,b\r\n") << u"a,b\r\n"_qs;
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + japanese.toUtf8() << japanese;
    QTest::newRow("byte-order mark before ASCII") << QByteArray("\xEF\xBB\xBF,,a") << u",,a"_qs;
    QTest::newRow("UTF-8 without byte-order mark") << japanese.toUtf8() << japanese;
    QTest::newRow("lead byte at the end") << QByteArray("a\x82") << u"a"_qs;
    QTest::newRow("unmapped byte") << QByteArray("\xA0x") << u"\u001Ax"_qs;
}

void TestStatementText::decodes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(StatementLines::decode(bytes), text);
    // Decoding and splitting through fromBytes must give the same lines as splitting the decoded
    // text.
    QCOMPARE(linesOf(StatementLines::fromBytes(bytes)), linesOf(StatementLines::fromText(text)));
}

// The converter is stateless, so each call decodes its bytes on their own, with nothing carried
// over from the previous call.
void TestStatementText::fastDecodingAgreesWithTheConverter() {
    QStringDecoder converter("windows-31j", QStringDecoder::Flag::Stateless);
    auto check = [&](const QByteArray& bytes) {
        const QStringList expected = linesOf(StatementLines::fromText(converter.decode(bytes)));
        const QStringList actual = linesOf(StatementLines::fromBytes(bytes));
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("bytes %1").arg(QString::fromLatin1(bytes.toHex()))));
    };
    // Led by "あ", which no UTF-8 text can hold, so that code page 932 is chosen.
    const QByteArray lead = "\x82\xA0";
    // Every byte from 0x80 up, alone before an ASCII letter.
    for (int byte = 0x80; byte < 0x100; ++byte)
        check(lead + char(byte) + "x");
    // Every pair whose first byte is 0x81 or above and whose second is 0x40 or above.
    for (int first = 0x81; first < 0x100; ++first) {
        for (int second = 0x40; second < 0x100; ++second)
            check(lead + char(first) + char(second));
    }
}

QTEST_APPLESS_MAIN(TestStatementText)
#include "tst_statementtext.moc"
