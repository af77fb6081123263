/*
 * Drives runHeadless end to end against statement files written into temporary folders, checking
 * its JSON report, find results, printable HTML page and exit codes. Each test builds an argument
 * list and passes it through parseCommandLine. It then calls runHeadless with a RecordingExit and
 * a lambda that appends every printed piece to a byte array, so standard output and the returned
 * errors are inspected after the call instead of being read from process streams. initTestCase
 * writes three fixture statements once into a shared temporary folder; later tests add or
 * overwrite files there or use their own temporary folders. The cases show exit code 0 when
 * everything loaded, 1 when a file failed or no page was written, and 2 for a usage error.
 */
#include "app/HeadlessRun.h"
#include "support/FakeServices.h"
#include "support/StatementFixture.h"
#include "support/Watchdog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

using namespace StatementFixture;

namespace {

// Turns a JSON array into a string list for comparison. A value that is not an array gives an
// empty list, and a non-string item becomes an empty string, so a missing key fails the comparison
// instead of crashing.
QStringList strings(const QJsonValue& value) {
    QStringList result;
    for (const QJsonValue& item : value.toArray())
        result.append(item.toString());
    return result;
}

// On a parse error it logs the reason, offset and raw output, then still returns the document's
// object, which is empty. The following checks then fail on missing keys with the bad output
// already in the log.
QJsonObject parse(const QByteArray& output) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(output, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("%s at %d in %s", qPrintable(error.errorString()), error.offset,
                 output.constData());
    return document.object();
}

} // namespace

// Its private slots run in declaration order, after initTestCase, and several of them share m_dir
// and the fixture files written there.
class TestHeadlessRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void reportsEachFileAndSummary();
    void marksSpreadsheetResaves();
    void exitCode_data();
    void exitCode();
    void programOptions_data();
    void programOptions();
    void fifoEndsTheBatchAtOnce();
    void findsLinesAcrossStatements();
    void findUsage_data();
    void findUsage();
    void writesThePrintPage_data();
    void writesThePrintPage();
    void iconLinkIsAFileAddress();
    void iconIsNeverWrittenThroughALink_data();
    void iconIsNeverWrittenThroughALink();
    void pageReplacesALinkAtOut();
    void statementWithoutLinesSaysWhy();

private:
    // Gives the absolute name of a file inside the shared folder; tests pass these full names so
    // the reported paths can be compared exactly.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Lives for the whole test object, so fixtures written in initTestCase stay available to every
    // test, and files written by one test stay visible to the ones after it.
    QTemporaryDir m_dir;
};

void TestHeadlessRun::initTestCase() {
    QVERIFY(m_dir.isValid());
    // A statement with one default line, which loads. It is the file most tests use as the known
    // good input.
    writeStatement(m_dir.path(), u"202501meisai.csv"_qs,
                   statement(u"2025/01/10"_qs, {recordLine()}));
    // Holds only a summary block. The cases expect it to fail with the format message, with exit
    // code 1.
    writeStatement(m_dir.path(), u"202412meisai.csv"_qs, summaryBlock(u"2024/12/10"_qs));
    // Has a statement body but a .txt name and no lines; the exitCode table expects it to count as
    // one failed statement.
    writeStatement(m_dir.path(), u"statement.txt"_qs, statement(u"2025/03/10"_qs, {}));
}

void TestHeadlessRun::reportsEachFileAndSummary() {
    // Everything the writer has to escape, and a line break mended inside the field.
    const QString merchant = u"引用\"符\" \\ タブ\t"_qs + QChar(1) + u"制御\r\n次行"_qs;
    // Two lines: the default one and one dated 2025/01/05 for 500 with the awkward merchant. This
    // test and marksSpreadsheetResaves both overwrite this same file before using it.
    const QString good = writeStatement(
        m_dir.path(), u"202502meisai.csv"_qs,
        statement(u"2025/02/10"_qs,
                  {recordLine(), recordLine(u"2025/01/05"_qs, u"500"_qs, merchant)}));
    RecordingExit exit;

    QByteArray output;
    const HeadlessResult result =
        runHeadless(parseCommandLine({u"--json"_qs, good, path(u"202412meisai.csv"_qs)}), exit,
                    [&](QByteArrayView piece) { output += piece; });

    // One of the two files failed, so the exit code is 1 even though the report is complete and
    // nothing goes to errors.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errors, QByteArray());
    const QJsonObject report = parse(output);
    const QJsonArray statements = report[u"statements"].toArray();
    // The arguments name the February file first, yet the report lists December first, because the
    // batch sorts the files.
    QCOMPARE(statements.size(), 2);

    // The failed file came first and left its sheet for the next one.
    const QJsonObject failed = statements[0].toObject();
    QCOMPARE(failed[u"path"].toString(), path(u"202412meisai.csv"_qs));
    QCOMPARE(failed[u"sheet"].toString(), u"202412meisai"_qs);
    QCOMPARE(failed[u"loaded"], QJsonValue(false));
    QCOMPARE(strings(failed[u"messages"]),
             QStringList{u"340.CSVファイルの形式・内容が違います\r\n202412meisai.csv"_qs});
    QCOMPARE(failed[u"rows"].toArray().size(), 0);
    QCOMPARE(strings(failed[u"detailCaptions"]).value(0), u"利用者"_qs);

    const QJsonObject loaded = statements[1].toObject();
    QCOMPARE(loaded[u"path"].toString(), good);
    QCOMPARE(loaded[u"sheet"].toString(), u"202502meisai"_qs);
    QCOMPARE(loaded[u"loaded"], QJsonValue(true));
    QCOMPARE(strings(loaded[u"messages"]), QStringList());
    QCOMPARE(strings(loaded[u"detailCaptions"]), headingCaptions());
    const QJsonArray rows = loaded[u"rows"].toArray();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(strings(rows[0]),
             (QStringList{"本人", "ショッピング", "2024/12/01(日)", "セブン－イレブン", "1,234",
                          "1回", "", "", "1,234", "国内", "", ""}));
    // The weekday is appended to each date: 2025/01/05 was a Sunday, so it shows as "(日)".
    QCOMPARE(strings(rows[1]).value(2), u"2025/01/05(日)"_qs);
    // The merchant must come back unchanged through the JSON text, so every escape the writer
    // makes must parse back to the same characters.
    QCOMPARE(strings(rows[1]).value(3), merchant);

    const QJsonObject summary = report[u"summary"].toObject();
    QCOMPARE(strings(summary[u"captions"]),
             (QStringList{"今回のお支払日 (1)", "今回のお支払金額合計(￥)", "明細件数",
                          "うち国内ご利用金額合計(￥)", "うち海外ご利用金額合計(￥)"}));
    const QJsonArray summaryRows = summary[u"rows"].toArray();
    QCOMPARE(summaryRows.size(), 1);
    // A single summary row, taken only from the loaded statement: its payment date with weekday
    // (2025/02/10 was a Monday), the totals, and a count of 2 matching its two lines.
    QCOMPARE(strings(summaryRows[0]),
             (QStringList{"2025/02/10(月)", "12,345", "2", "12,000", "345"}));
    // The recording exit stays empty: runHeadless hands its code back in the result and never
    // calls the exit service.
    QCOMPARE(exit.codes, QList<int>());
}

// Only a re-saved statement has the mark; its messages and rows are the original's.
void TestHeadlessRun::marksSpreadsheetResaves() {
    // The resaved form is given a date without a leading zero in the month.
    const QString resaved =
        writeStatement(m_dir.path(), u"202502meisai.csv"_qs, resavedStatement(u"2025/2/10"_qs));
    RecordingExit exit;
    QByteArray output;
    const HeadlessResult result =
        runHeadless(parseCommandLine({u"--json"_qs, path(u"202501meisai.csv"_qs), resaved}), exit,
                    [&](QByteArrayView piece) { output += piece; });

    QCOMPARE(result.exitCode, 0);
    const QJsonArray statements = parse(output)[u"statements"].toArray();
    QCOMPARE(statements.size(), 2);
    // The mark is left out altogether for an ordinary statement, not written as false.
    QVERIFY(!statements[0].toObject().contains(u"resaved"));
    const QJsonObject entry = statements[1].toObject();
    QCOMPARE(entry[u"resaved"], QJsonValue(true));
    QCOMPARE(strings(entry[u"messages"]), QStringList());
    QCOMPARE(strings(entry[u"rows"].toArray()[0]), strings(statements[0][u"rows"].toArray()[0]));
    // QJsonObject sorts its keys when parsed, so only the raw bytes can show the writer's key
    // order and its comma-space separators.
    QVERIFY(output.contains(R"("loaded": true, "resaved": true, "messages": [])"));
}

// Each row lists file names (or options starting with "--"), the expected exit code, and how many
// statements the report should hold.
void TestHeadlessRun::exitCode_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("statements");

    QTest::newRow("all loaded") << QStringList{"202501meisai.csv"} << 0 << 1;
    QTest::newRow("one failed") << QStringList{"202501meisai.csv", "202412meisai.csv"} << 1 << 2;
    QTest::newRow("not a CSV file") << QStringList{"statement.txt"} << 1 << 1;
    // "0missing.csv" sorts before the good file, and a file that cannot be opened ends the batch.
    // So only one statement is reported and the good file is never read.
    QTest::newRow("unreadable file") << QStringList{"0missing.csv", "202501meisai.csv"} << 1 << 1;
    // A lone "--" ends the options; the file after it is still read normally.
    QTest::newRow("files after double dash") << QStringList{"--", "202501meisai.csv"} << 0 << 1;
    QTest::newRow("no files") << QStringList{} << 2 << 0;
    // Nothing after "--" means no files, which is a usage error just like an empty list.
    QTest::newRow("only double dash") << QStringList{"--"} << 2 << 0;
    QTest::newRow("unknown option") << QStringList{"--bogus", "202501meisai.csv"} << 2 << 0;
    // Options are accepted only before the first file; "--x" after one gives a usage error and no
    // report.
    QTest::newRow("option after a file") << QStringList{"202501meisai.csv", "--x"} << 2 << 0;
}

void TestHeadlessRun::exitCode() {
    QFETCH(QStringList, files);
    QFETCH(int, exitCode);
    QFETCH(int, statements);
    QStringList arguments{u"--json"_qs};
    // Options stay as written; every other entry becomes a full name inside the shared folder, so
    // missing names are looked up there too.
    for (const QString& file : files)
        arguments.append(file.startsWith(u"--") ? file : path(file));
    RecordingExit exit;

    QByteArray output;
    const HeadlessResult result = runHeadless(parseCommandLine(arguments), exit,
                                              [&](QByteArrayView piece) { output += piece; });

    QCOMPARE(result.exitCode, exitCode);
    // A usage error writes nothing to standard output and puts the usage text in the errors, so
    // there is no report to count.
    if (exitCode == 2) {
        QVERIFY(output.isEmpty());
        QVERIFY2(result.errors.startsWith("usage: "), result.errors.constData());
        return;
    }
    QCOMPARE(result.errors, QByteArray());
    QCOMPARE(parse(output)[u"statements"].toArray().size(), statements);
    QCOMPARE(exit.codes, QList<int>());
}

void TestHeadlessRun::programOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    // True when parseCommandLine picks a headless run, false when the arguments should open the
    // window instead.
    QTest::addColumn<bool>("headless");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errors");

    // Help prints the usage text to standard output and exits 0; only its start is checked.
    QTest::newRow("help") << QStringList{"--help"} << true << 0
                          << QByteArray("usage: quillmark [--]") << QByteArray();
    // The version line is built from the version macro with a trailing newline.
    QTest::newRow("version") << QStringList{"--version"} << true << 0
                             << QByteArray("quillmark " QUILLMARK_VERSION_TEXT "\n")
                             << QByteArray();
    QTest::newRow("unknown option") << QStringList{"-x", "a.csv"} << true << 2 << QByteArray()
                                    << QByteArray("quillmark: unknown option -x\nTry 'quillmark "
                                                  "--help' for the options.\n");
    // Files without a headless option go to the window, so runHeadless is not called for these
    // rows.
    QTest::newRow("files for the window")
        << QStringList{"a.csv"} << false << 0 << QByteArray() << QByteArray();
    // "--" lets a name that begins with a dash reach the window as a file rather than being read
    // as an option.
    QTest::newRow("a file beginning with a dash, for the window")
        << QStringList{"--", "-a.csv"} << false << 0 << QByteArray() << QByteArray();
}

void TestHeadlessRun::programOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, headless);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, errors);
    QCOMPARE(parseCommandLine(arguments).run != Run::window, headless);
    if (!headless)
        return;
    RecordingExit exit;
    QByteArray printed;

    const HeadlessResult result = runHeadless(parseCommandLine(arguments), exit,
                                              [&](QByteArrayView piece) { printed += piece; });

    QCOMPARE(result.exitCode, exitCode);
    // Prefix match for the help text, plus a check that nothing is printed whenever nothing is
    // expected.
    QVERIFY2(printed.startsWith(output) && (output.isEmpty() == printed.isEmpty()),
             printed.constData());
    QCOMPARE(result.errors, errors);
}

void TestHeadlessRun::findsLinesAcrossStatements() {
    QTemporaryDir dir;
    const QString march = writeStatement(
        dir.path(), u"202503meisai.csv"_qs,
        statement(u"2025/03/10"_qs, {recordLine(u"2025/02/01"_qs, u"-300"_qs),
                                     recordLine(u"2025/02/02"_qs, u"500"_qs, u"ローソン"_qs)}));
    const QString april = writeStatement(
        dir.path(), u"202504meisai.csv"_qs,
        statement(u"2025/04/10"_qs, {recordLine(u"2025/03/01"_qs, u"1,000"_qs, u"ローソン"_qs),
                                     recordLine(u"2025/03/02"_qs, u"2,000"_qs)}));
    RecordingExit exit;
    QByteArray output;

    const HeadlessResult result =
        runHeadless(parseCommandLine({u"--find"_qs, u"ｾﾌﾞﾝ"_qs, u"--"_qs, april, march}), exit,
                    [&](QByteArrayView piece) { output += piece; });

    QCOMPARE(result.exitCode, 0);
    const auto row = [](const char* date, const char* amount) {
        return QByteArray("[\"本人\", \"ショッピング\", \"") + date +
               "\", \"セブン－イレブン\", \"" + amount + "\", \"1回\", \"\", \"\", \"" + amount +
               "\", \"国内\", \"\", \"\"]";
    };
    // Batch order sorts the files: March before April.
    QCOMPARE(output, "{\"query\": \"ｾﾌﾞﾝ\", \"matches\": [{\"path\": \"" + march.toUtf8() +
                         "\", \"sheet\": \"202503meisai\", \"line\": 1, \"row\": " +
                         row("2025/02/01(土)", "-300") + "}, {\"path\": \"" + april.toUtf8() +
                         "\", \"sheet\": \"202504meisai\", \"line\": 2, \"row\": " +
                         row("2025/03/02(日)", "2,000") +
                         "}], \"count\": 2, \"useSum\": 1700, \"paySum\": 1700}\n");
}

void TestHeadlessRun::findUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");

    // With a lone "--find" there is no query and no file, and the mapping loop below leaves the
    // list as it is.
    QTest::newRow("no query") << QStringList{"--find"} << 2 << QByteArray();
    QTest::newRow("no files") << QStringList{"--find", "x"} << 2 << QByteArray();
    // An empty query still counts as a query. It matches no line and exits 0, with zero count and
    // sums.
    QTest::newRow("empty query matches nothing")
        << QStringList{"--find", "", "202501meisai.csv"} << 0
        << QByteArray("{\"query\": \"\", \"matches\": [], \"count\": 0, \"useSum\": 0, "
                      "\"paySum\": 0}\n");
    // The query is a double quote, which shows up escaped in the JSON. The file fails to load, so
    // the exit code is 1, yet the empty result is still printed.
    QTest::newRow("a file not read")
        << QStringList{"--find", "\"", "202412meisai.csv"} << 1
        << QByteArray("{\"query\": \"\\\"\", \"matches\": [], \"count\": 0, "
                      "\"useSum\": 0, \"paySum\": 0}\n");
}

void TestHeadlessRun::findUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    // Index 0 is "--find" and index 1 the query; only the names after them are turned into paths.
    for (qsizetype i = 2; i < arguments.size(); ++i)
        arguments[i] = path(arguments[i]);
    RecordingExit exit;
    QByteArray printed;

    const HeadlessResult result = runHeadless(parseCommandLine(arguments), exit,
                                              [&](QByteArrayView piece) { printed += piece; });

    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(printed, output);
    if (exitCode == 2)
        QVERIFY2(result.errors.startsWith("usage: "), result.errors.constData());
}

// A FIFO never ends a read, so it is refused unopened; the batch ends there as for any file that
// cannot be opened.
void TestHeadlessRun::fifoEndsTheBatchAtOnce() {
    const QString folder = path(u"fifo"_qs);
    QVERIFY(QDir().mkpath(folder));
    const QString good =
        writeStatement(folder, u"202501meisai.csv"_qs, statement(u"2025/01/10"_qs, {recordLine()}));
    // The FIFO's name sorts between the two regular files, so the batch reaches it after the
    // January statement and before the March one.
    const QString fifo = folder + u"/202502meisai.csv"_qs;
    // mkfifo returns 0 on success; 0600 allows only the owner to read and write it.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString later =
        writeStatement(folder, u"202503meisai.csv"_qs, statement(u"2025/03/10"_qs, {recordLine()}));
    RecordingExit exit;

    QByteArray output;
    // A ten-second watchdog stays alive for the rest of the test and covers the run that meets the
    // FIFO.
    const Watchdog watchdog(std::chrono::seconds(10));
    // Given as March, FIFO, January, the files sort to January, FIFO, March. January loads, the
    // FIFO is refused and the batch ends, so March never appears.
    const HeadlessResult result = runHeadless(parseCommandLine({u"--json"_qs, later, fifo, good}),
                                              exit, [&](QByteArrayView piece) { output += piece; });

    QCOMPARE(result.exitCode, 1);
    const QJsonArray statements = parse(output)[u"statements"].toArray();
    QCOMPARE(statements.size(), 2);
    QCOMPARE(statements[0].toObject()[u"loaded"], QJsonValue(true));
    const QJsonObject refused = statements[1].toObject();
    QCOMPARE(refused[u"path"].toString(), fifo);
    QCOMPARE(refused[u"loaded"], QJsonValue(false));
    QCOMPARE(strings(refused[u"messages"]),
             QStringList{u"ファイルを開けません（通常のファイルではありません）\r\n"_qs + fifo});
}

void TestHeadlessRun::writesThePrintPage_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("month details") << QStringList{} << 0
                                   << QStringList{u"ファイル名：202501meisai.csv<br>"_qs,
                                                  u"<td align=\"left\">ＡＢ ガ</td>"_qs}
                                   << QStringList{u"^ "_qs};
    // The month list shows the payment-date heading instead of the per-file name line.
    QTest::newRow("month list") << QStringList{u"--month-list"_qs} << 0
                                << QStringList{u"<td align=\"center\">今回のお支払日</td>"_qs}
                                << QStringList{u"ファイル名："_qs};
    // A negative sort value sorts descending on that column, and the page marks the heading with
    // "v ".
    QTest::newRow("sorted descending")
        << QStringList{u"--sort"_qs, u"-5"_qs} << 0
        << QStringList{u"<td align=\"center\">v ご利用金額(￥)</td>"_qs} << QStringList{};
    // --half-width turns the full-width letters and katakana into half-width ones, so no
    // full-width "ＡＢ" is left.
    QTest::newRow("half width") << QStringList{u"--half-width"_qs} << 0
                                << QStringList{u"<td align=\"left\">AB ｶﾞ</td>"_qs}
                                << QStringList{u"ＡＢ"_qs};
    // Usage rows leave out the output name (see below), so the page at out must not appear.
    QTest::newRow("no output named")
        << QStringList{u"--sort"_qs} << 2 << QStringList{} << QStringList{};
    // 13 is past the twelve columns a row has, so it is rejected as a usage error.
    QTest::newRow("sort past the last column")
        << QStringList{u"--sort"_qs, u"13"_qs} << 2 << QStringList{} << QStringList{};
    QTest::newRow("sort state zero")
        << QStringList{u"--sort"_qs, u"0"_qs} << 2 << QStringList{} << QStringList{};
}

void TestHeadlessRun::writesThePrintPage() {
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // The statement sits in its own folder so the page names only this file, and the default line
    // follows the custom one.
    QDir(m_dir.path()).mkpath(u"print"_qs);
    const QString statementPath = writeStatement(
        path(u"print"_qs), u"202501meisai.csv"_qs,
        statement(u"2025/01/10"_qs,
                  {recordLine(u"2024/12/01"_qs, u"1,200"_qs, u"ＡＢ　ガ"_qs), recordLine()}));
    const QString out = path(u"page.html"_qs);
    // Removes any page from an earlier row so that a failed run cannot pass the existence checks.
    QFile::remove(out);
    RecordingExit exit;
    QStringList arguments{u"--html"_qs};
    // For usage rows the output name is left out, so --html is followed directly by the options or
    // the statement.
    if (exitCode != 2)
        arguments.append(out);
    arguments += options;
    arguments.append(statementPath);

    const HeadlessResult result =
        runHeadless(parseCommandLine(arguments), exit, [](QByteArrayView) {});

    QCOMPARE(result.exitCode, exitCode);
    QFile page(out);
    if (exitCode == 2) {
        QVERIFY(!page.exists());
        return;
    }
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    for (const QString& line : present)
        QVERIFY2(text.contains(line), qPrintable(line));
    for (const QString& line : absent)
        QVERIFY2(!text.contains(line), qPrintable(line));
    // The icon is written beside the page, named after the page with .ico.
    QVERIFY(QFile::exists(path(u"page.ico"_qs)));
}

// A page named relative to the working folder links its icon by its full address.
void TestHeadlessRun::iconLinkIsAFileAddress() {
    QDir(m_dir.path()).mkpath(u"sub dir"_qs);
    const QString current = QDir::currentPath();
    // The page name is relative, so it is resolved against the working folder, which is set here
    // to the shared folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    RecordingExit exit;
    const HeadlessResult result = runHeadless(
        parseCommandLine({u"--html"_qs, u"sub dir/out.html"_qs, path(u"202501meisai.csv"_qs)}),
        exit, [](QByteArrayView) {});
    // Restored before any check, because a failing QCOMPARE returns at once and would leave later
    // tests in the wrong working folder.
    QDir::setCurrent(current);

    QCOMPARE(result.exitCode, 0);
    const QString icon = path(u"sub dir/out.ico"_qs);
    QVERIFY(QFile::exists(icon));
    QFile page(path(u"sub dir/out.html"_qs));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The space in "sub dir" has to appear percent-encoded, as
    // QUrl::fromLocalFile(...).toEncoded() gives it.
    QVERIFY(page.readAll().contains("<link rel=\"icon\" type=\"image/vnd.microsoft.icon\" href=\"" +
                                    QUrl::fromLocalFile(icon).toEncoded() + "\">"));
}

void TestHeadlessRun::iconIsNeverWrittenThroughALink_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to a file") << u"link"_qs;
    QTest::newRow("a link to nowhere") << u"dangling"_qs;
    QTest::newRow("an icon of the user's") << u"regular"_qs;
}

// Whatever stands where the icon goes is left as it is, and no file is written through it.
void TestHeadlessRun::iconIsNeverWrittenThroughALink() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString icon = dir.filePath(u"out.ico"_qs);
    const QString target = dir.filePath(u"target"_qs);
    // "link" writes the target and points the icon name at it, "dangling" only makes a link to a
    // target that does not exist, and "regular" writes the icon itself. The QFile closes at the
    // end of the block, so "mine" is on disk before the run.
    if (kind != u"dangling") {
        QFile file(kind == u"link" ? target : icon);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    if (kind != u"regular")
        QVERIFY(QFile::link(target, icon));
    RecordingExit exit;

    const HeadlessResult result =
        runHeadless(parseCommandLine(
                        {u"--html"_qs, dir.filePath(u"out.html"_qs), path(u"202501meisai.csv"_qs)}),
                    exit, [](QByteArrayView) {});

    QCOMPARE(result.exitCode, 0);
    QVERIFY(QFile::exists(dir.filePath(u"out.html"_qs)));
    // The icon name stays a link for both link cases and stays a plain file for "regular"; the
    // page is still written and the run still exits 0.
    QCOMPARE(QFileInfo(icon).isSymLink(), kind != u"regular");
    QFile kept(kind == u"regular" ? icon : target);
    // The dangling link's target must still not exist; in the other cases the old content "mine"
    // must be untouched.
    if (kind == u"dangling") {
        QVERIFY(!kept.exists());
    } else {
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("mine"));
    }
}

// A link planted at OUT is replaced by the page; what it points to stays as it was.
void TestHeadlessRun::pageReplacesALinkAtOut() {
    QTemporaryDir dir;
    const QString out = dir.filePath(u"out.html"_qs);
    const QString target = dir.filePath(u"target"_qs);
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    QVERIFY(QFile::link(target, out));
    RecordingExit exit;
    const HeadlessResult result =
        runHeadless(parseCommandLine({u"--html"_qs, out, path(u"202501meisai.csv"_qs)}), exit,
                    [](QByteArrayView) {});
    QCOMPARE(result.exitCode, 0);
    // The link itself was replaced by a regular file holding the page, not written through.
    QVERIFY(!QFileInfo(out).isSymLink());
    QFile page(out);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("<html"));
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("mine"));
}

// No page for a statement without lines, as in the window, but standard error says why.
void TestHeadlessRun::statementWithoutLinesSaysWhy() {
    QTemporaryDir dir;
    const QString statementPath =
        writeStatement(dir.path(), u"202502meisai.csv"_qs, statement(u"2025/02/10"_qs, {}));
    const QString out = dir.filePath(u"out.html"_qs);
    RecordingExit exit;
    const HeadlessResult result = runHeadless(parseCommandLine({u"--html"_qs, out, statementPath}),
                                              exit, [](QByteArrayView) {});
    // A statement with no lines loads, but exit code 1 reports that no page was written. The
    // reason and the file's name go to errors, ending with a newline.
    QCOMPARE(result.exitCode, 1);
    QVERIFY(!QFile::exists(out));
    QCOMPARE(QString::fromUtf8(result.errors),
             u"明細がないため、印刷用のページを書き込みませんでした\r\n202502meisai.csv\n"_qs);
}

// Runs the tests with a non-GUI application object; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestHeadlessRun)
#include "tst_headlessrun.moc"
