/*
 * Checks that splitCsvFields and one CsvFieldSplitter reused across all rows split lines into the
 * same fields. The cases cover quoted commas, doubled quotes, unterminated quotes, trailing commas
 * and line breaks inside quotes. A second test checks that trimmedText strips blanks and control
 * characters but keeps the ideographic space.
 */
#include "core/statement/CsvFields.h"
#include "core/text/TrimmedText.h"

#include <QTest>

class TestCsvFields : public QObject {
    Q_OBJECT

private slots:
    void splitsFields_data();
    void splitsFields();
    void trimsControlCharactersAndSpaces_data();
    void trimsControlCharactersAndSpaces();

private:
    // One splitter for every row, as the reader uses it: leftovers of one line must not leak
    // into the next.
    CsvFieldSplitter m_shared;
};

void TestCsvFields::splitsFields_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("two commas, label, date")
        << u",,label,2025/01/10"_qs << QStringList{"", "", "label", "2025/01/10"};
    QTest::newRow("letter and comma") << u"a,"_qs << QStringList{"a", ""};
    QTest::newRow("lone comma") << u","_qs << QStringList{"", ""};
    // A trailing comma yields one more, empty, field, while an empty line yields none.
    QTest::newRow("trailing comma adds a field") << u"a,b,"_qs << QStringList{"a", "b", ""};
    QTest::newRow("quoted field then trailing comma") << u"\"a\","_qs << QStringList{"a", ""};
    QTest::newRow("empty line") << QString() << QStringList{};
    QTest::newRow("quoted comma kept") << u"\"a,b\""_qs << QStringList{"a,b"};
    // Text after a closing quote starts a field of its own instead of joining the quoted one.
    QTest::newRow("text after closing quote") << u"\"a\"b,c"_qs << QStringList{"a", "b", "c"};
    QTest::newRow("doubled quotes") << u"\"say \"\"hi\"\"\",x"_qs << QStringList{"say \"hi\"", "x"};
    QTest::newRow("two fields with doubled quotes")
        << u"\"a\"\"b\",\"c\"\"d\",e"_qs << QStringList{"a\"b", "c\"d", "e"};
    QTest::newRow("only a doubled quote") << u"\"\"\"\""_qs << QStringList{"\""};
    QTest::newRow("empty quoted fields") << u"\"\",\"\""_qs << QStringList{"", ""};
    // An unterminated quote takes in everything up to the end of the line, commas included.
    QTest::newRow("unterminated quote runs to the end") << u"a,\"b,c"_qs << QStringList{"a", "b,c"};
    QTest::newRow("unterminated quote with doubled quote")
        << u"\"a\"\"b,c"_qs << QStringList{"a\"b,c"};
    // A quote is special only as the first character of a field; anywhere else it stays literal.
    QTest::newRow("quote inside an unquoted field") << u"a\"b,c"_qs << QStringList{"a\"b", "c"};
    // The tab in front of "b" keeps its quotes literal, and blanks are never trimmed.
    QTest::newRow("blanks are ordinary")
        << u" a ,\t\"b\" , c"_qs << QStringList{" a ", "\t\"b\" ", " c"};
    QTest::newRow("line break inside quotes") << u"\"a\r\nb\",c"_qs << QStringList{"a\r\nb", "c"};
}

void TestCsvFields::splitsFields() {
    QFETCH(QString, line);
    QFETCH(QStringList, fields);

    QCOMPARE(splitCsvFields(line), fields);

    QStringList shared;
    // split returns views, which are copied before the next split can reuse the splitter's
    // storage.
    for (QStringView field : m_shared.split(line))
        shared.append(field.toString());
    QCOMPARE(shared, fields);
}

void TestCsvFields::trimsControlCharactersAndSpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("spaces and tabs") << u" \t a b \t "_qs << u"a b"_qs;
    QTest::newRow("line breaks") << u"\r\nx\r\n"_qs << u"x"_qs;
    QTest::newRow("control characters") << u"\x01x\x1f"_qs << u"x"_qs;
    // QString compares null and empty as equal, so this row passes either way.
    QTest::newRow("only blanks") << u"  \t"_qs << QString();
    // QString::trimmed would remove this space, but trimmedText must keep it.
    QTest::newRow("ideographic space is no blank") << u"\u3000a\u3000"_qs << u"\u3000a\u3000"_qs;
}

void TestCsvFields::trimsControlCharactersAndSpaces() {
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimmedText(text).toString(), trimmed);
}

// QTEST_APPLESS_MAIN needs no application object, since only plain functions are called.
QTEST_APPLESS_MAIN(TestCsvFields)
#include "tst_csvfields.moc"
