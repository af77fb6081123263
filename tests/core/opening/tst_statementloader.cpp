/*
 * Tests StatementLoader by writing statement files into a temporary folder and running each one
 * through the steps a batch takes: prepare a sheet for the path, let the loader check the name,
 * read the file into a Statement, then hand that to the loader to fill the workspace. init builds
 * a fresh workspace, view, scripted dialogs, exit recorder and loader for every test, and cleanup
 * tears them down. Each test then checks the dialog messages, the recorded exit codes, and the
 * summary rows, detail rows, captions and sheet flags left behind. Data-driven rows cover
 * encodings, every failing parse stage with its message, the extension check, and a statement
 * large enough to be read in parts.
 */
#include "core/opening/StatementLoader.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/statement/StatementFile.h"
#include "support/FakeServices.h"
#include "support/StatementFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace StatementFixture;

// What became of a file read as a batch reads it.
enum class Read { Loaded, Failed, NotCsv, Unreadable };

namespace {

// Each shown message is one of these stage texts, then CRLF, then the bare file name, as
// failedStageShowsItsMessage builds it.
const QString summaryStage = u"280.CSVファイルの形式・内容が違います"_qs;
const QString headingStage = u"340.CSVファイルの形式・内容が違います"_qs;
const QString recordStage = u"CSVファイルの形式・内容が違います"_qs;

// Detail captions the list holds before any heading is applied; failure tests expect these to
// survive wherever the heading was never read or stopped early.
const QStringList designDetailCaptions{"利用者",   "カテゴリ", "利用日",   "利用先",
                                       "利用金額", "支払区分", "今回回数", "訂正サイン",
                                       "支払金額", "国内海外", "摘要",     "備考"};

QStringList rowTexts(const ReportList& list, int row) {
    return list.row(row).texts();
}

// Joins the lines and encodes them as code page 932, the encoding most rows use.
QByteArray file(const QStringList& lines) {
    return cp932(joinLines(lines));
}

// A QStringEncoder made without the WriteBom flag writes no byte-order mark, so callers prepend
// one themselves when a row needs it.
QByteArray utf16(const QString& text, QStringConverter::Encoding order) {
    return QStringEncoder(order).encode(text);
}

// Takes the list by value, so the shared good statement stays intact across the rows built from
// it.
QStringList replaced(QStringList lines, int index, const QString& line) {
    lines[index] = line;
    return lines;
}

// The fixture's heading captions with one field swapped, for blank-field and renamed-caption
// cases.
QStringList headingWith(int index, const QString& caption) {
    QStringList captions = headingCaptions();
    captions[index] = caption;
    return captions;
}

} // namespace

// QtTest runs init before and cleanup after every private slot, so no test sees another's
// workspace, dialogs or exit codes.
class TestStatementLoader : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsStatement();
    void groupsTheRowCount();
    void largeStatementKeepsFileOrder_data();
    void largeStatementKeepsFileOrder();
    void loadsStatementWithoutRecords();
    void readsEveryEncoding_data();
    void readsEveryEncoding();
    void failedStageShowsItsMessage_data();
    void failedStageShowsItsMessage();
    void summaryFailureKeepsCaptionsAlreadySet();
    void headingFailureKeepsCaptionsBeforeBlankField();
    void refusesSamePaymentDate();
    void checksExtension_data();
    void checksExtension();
    void leavesUnreadableFileToCaller();

private:
    // Absolute path of a name inside the test's temporary folder; loader messages use only the
    // last part.
    QString path(const QString& name) const { return QDir(m_dir->path()).filePath(name); }
    // Mirrors a batch and folds its outcomes into one Read value.
    Read readPath(const QString& path, bool windowShowing = true);
    Read read(const QString& name, const QByteArray& bytes, bool windowShowing = true);
    // The sheet the view marks active, which the tests read as the one prepared for the last file.
    const StatementSheet& sheet() { return m_workspace->sheet(m_view->activeSheet()); }

    // Fields are created in init in this order and released in reverse in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<ViewState> m_view;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<RecordingExit> m_exit;
    std::unique_ptr<StatementLoader> m_loader;
};

void TestStatementLoader::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_workspace = std::make_unique<Workspace>();
    m_view = std::make_unique<ViewState>(*m_workspace);
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_exit = std::make_unique<RecordingExit>();
    // The loader holds the workspace, dialogs and exit by reference and the view by pointer, so
    // all four must outlive it.
    m_loader = std::make_unique<StatementLoader>(*m_workspace, *m_dialogs, *m_exit, m_view.get());
}

void TestStatementLoader::cleanup() {
    // The loader goes first because it refers to every object reset after it.
    m_loader.reset();
    m_exit.reset();
    m_dialogs.reset();
    m_view.reset();
    m_workspace.reset();
    m_dir.reset();
}

// Prepares the sheet, reads the file and puts it into the sheet as a batch does; a file that
// cannot be read is the batch's to report.
Read TestStatementLoader::readPath(const QString& path, bool windowShowing) {
    // The sheet number comes from the view and is passed to both begin and finish, so they work on
    // the same sheet.
    const int number = m_view->prepareSheetFor(path);
    // begin rejects by name before the file is opened; checksExtension covers the dialog or exit
    // it triggers.
    if (!m_loader->begin(path, number, windowShowing))
        return Read::NotCsv;
    // A file that cannot be opened gives Unreadable with no dialog, leaving the report to the
    // caller, as leavesUnreadableFileToCaller shows.
    Result<Statement> statement = readStatementFromFile(path);
    if (!statement)
        return Read::Unreadable;
    // Only finish can turn a readable file into Failed, after it has shown its stage messages.
    return m_loader->finish(path, number, std::move(statement).value()) == ReadResult::Loaded
               ? Read::Loaded
               : Read::Failed;
}

Read TestStatementLoader::read(const QString& name, const QByteArray& bytes, bool windowShowing) {
    // Names such as copy/202501meisai.csv need their subfolder made before write can create the
    // file.
    QDir(m_dir->path()).mkpath(QFileInfo(path(name)).path());
    return readPath(write(m_dir->path(), name, bytes), windowShowing);
}

void TestStatementLoader::loadsStatement() {
    // Summary values padded with spaces, a fee record with no date, a year-and-month date, runs of
    // full- and half-width spaces, and a bare line feed inside a field.
    const QStringList lines{
        uR"(,,"お支払日"," 2025/01/10 ")"_qs,
        uR"(,,"お支払金額"," 12,345 ")"_qs,
        uR"(,,"国内","12,000")"_qs,
        uR"(,,"海外","345 ")"_qs,
        uR"("【ご利用明細】")"_qs,
        headingLine(),
        recordLine(u"2024/12/01"_qs, u"1,234"_qs, u"セブン－イレブン"_qs),
        recordLine(QString(), u"220"_qs, u"手数料"_qs),
        recordLine(u"2024/11"_qs, u"1,375"_qs, u"ＡＢＣ　　ストア    本店"_qs),
        recordLine(u"2024/12/02"_qs, u"500"_qs, u"一行目\n二行目"_qs),
    };
    // The caption, image index and sort columns set here are stale state that a load must reset.
    ReportList& summary = m_workspace->summary();
    summary.setCaption(2, u"件数"_qs);
    m_workspace->sheet(1).details->setImageIndex(2, 1);
    m_view->setListViewSortCol0(3);
    m_view->setListViewSortCol1(-2);

    QCOMPARE(read(u"202501meisai.csv"_qs, file(lines)), Read::Loaded);

    QCOMPARE(m_dialogs->messages, QStringList());
    QCOMPARE(m_workspace->CsvFileName1(), path(u"202501meisai.csv"_qs));
    QCOMPARE(m_view->statusText(), u"202501meisai.csv"_qs);

    QCOMPARE(summary.rows(), 1);
    // The padded date gains its weekday, amounts lose their spaces, and column 2 shows 4, the
    // number of records.
    QCOMPARE(rowTexts(summary, 0), (QStringList{"2025/01/10(金)", "12,345", "4", "12,000", "345"}));
    QCOMPARE(summary.captions(),
             (QStringList{"今回のお支払日 (1)", "お支払金額", "明細件数", "国内", "海外"}));

    const ReportList& details = *sheet().details;
    QCOMPARE(details.captions(), headingCaptions());
    // Every column's image index returns to -1, including column 2 set to 1 above.
    for (int c = 0; c < details.columnCount(); ++c)
        QCOMPARE(details.column(c).imageIndex, -1);
    QCOMPARE(details.rows(), 4);
    QCOMPARE(rowTexts(details, 0),
             (QStringList{"本人", "ショッピング", "2024/12/01(日)", "セブン－イレブン", "1,234",
                          "1回", "", "", "1,234", "国内", "", ""}));
    QCOMPARE(details.text(1, 2).toString(), QString()); // a fee line has no date
    QCOMPARE(details.text(2, 2).toString(), u"2024/11"_qs);
    // Two full-width spaces become one ASCII space, and four ASCII spaces become two.
    QCOMPARE(details.text(2, 3).toString(), u"ＡＢＣ ストア  本店"_qs);
    // A bare line feed inside a field comes out as CRLF.
    QCOMPARE(details.text(3, 3).toString(), u"一行目\r\n二行目"_qs);

    QCOMPARE(sheet().allItemsCaption, u"全明細 (4)"_qs);
    QVERIFY(sheet().allItemsEnabled);
    QVERIFY(sheet().printEnabled);
    // Sort columns preset to 3 and -2 are both back to 0.
    QCOMPARE(m_view->ListViewSortCol0(), 0);
    QCOMPARE(m_view->ListViewSortCol1(), 0);
}

// With 1000 records, both the summary count and the all-items caption show the count with a
// thousands separator: 1,000.
void TestStatementLoader::groupsTheRowCount() {
    QStringList records;
    for (int i = 0; i < 1000; ++i)
        records.append(recordLine());
    QCOMPARE(read(u"202501meisai.csv"_qs, file(statement(u"2025/01/10"_qs, records))),
             Read::Loaded);
    QCOMPARE(m_workspace->summary().text(0, 2).toString(), u"1,000"_qs);
    QCOMPARE(sheet().allItemsCaption, u"全明細 (1,000)"_qs);
}

// Large statements are read in parts side by side; the result must not show it.
void TestStatementLoader::largeStatementKeepsFileOrder_data() {
    // Each column holds a record index, or -1 to leave every record intact.
    QTest::addColumn<int>("brokenRecord");
    QTest::addColumn<int>("splitRecord");
    QTest::newRow("every record sound") << -1 << -1;
    QTest::newRow("a field with a line break mid-file") << -1 << 30000;
    QTest::newRow("a short record near the end") << 55000 << -1;
}

void TestStatementLoader::largeStatementKeepsFileOrder() {
    QFETCH(int, brokenRecord);
    QFETCH(int, splitRecord);
    // 60000 records is large enough to be read in parts, and the rows checked around 30000
    // straddle the split record.
    constexpr int count = 60000;
    QStringList records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Two full-width spaces in each merchant are expected to arrive as one ASCII space.
        QString merchant = u"店舗　　%1"_qs.arg(i);
        if (i == splitRecord)
            merchant += u"\r\n二行め"_qs;
        // The day cycles from 01 to 28, so every record date is valid in any month.
        records.append(recordLine(u"2024/12/%1"_qs.arg(i % 28 + 1, 2, 10, QChar(u'0')),
                                  QString::number(i), merchant));
    }
    // A two-field record is too short and must fail the whole file.
    if (brokenRecord >= 0)
        records[brokenRecord] = quoted({"本人", "ショッピング"});

    const Read result = read(u"202501meisai.csv"_qs, file(statement(u"2025/01/10"_qs, records)));

    const ReportList& details = *sheet().details;
    // One short record anywhere fails the file with a single record-stage message and leaves no
    // detail rows.
    if (brokenRecord >= 0) {
        QCOMPARE(result, Read::Failed);
        QCOMPARE(m_dialogs->messages, QStringList{recordStage + u"\r\n202501meisai.csv"_qs});
        QCOMPARE(details.rows(), 0);
        return;
    }
    QCOMPARE(result, Read::Loaded);
    QCOMPARE(details.rows(), count);
    // Each record's amount equals its index, so these samples at both ends and around 30000 prove
    // the parts were joined in file order.
    for (int i : {0, 1, 29999, 30000, 30001, 59999}) {
        QCOMPARE(details.text(i, 4).toString(), QString::number(i));
        const QString merchant =
            u"店舗 %1"_qs.arg(i) + (i == splitRecord ? u"\r\n二行め"_qs : QString());
        QCOMPARE(details.text(i, 3).toString(), merchant);
    }
}

// A statement with no records still loads: count 0, caption 全明細 (0), and the all-items and print
// commands enabled.
void TestStatementLoader::loadsStatementWithoutRecords() {
    QCOMPARE(read(u"202501meisai.csv"_qs, file(statement(u"2025/01/10"_qs, {}))), Read::Loaded);
    QCOMPARE(m_dialogs->messages, QStringList());
    QCOMPARE(m_workspace->summary().rows(), 1);
    QCOMPARE(m_workspace->summary().text(0, 2).toString(), u"0"_qs);
    QCOMPARE(sheet().details->rows(), 0);
    QCOMPARE(sheet().allItemsCaption, u"全明細 (0)"_qs);
    QVERIFY(sheet().allItemsEnabled);
    QVERIFY(sheet().printEnabled);
}

void TestStatementLoader::readsEveryEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");

    // The same statement text is encoded each way, so every row must yield the same summary and
    // first record.
    const QString text = joinLines(statement(u"2025/01/10"_qs, {recordLine()}));
    QTest::newRow("code page 932") << cp932(text);
    // A byte-order mark left in the text would make line 1's first field non-empty.
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QTest::newRow("UTF-8") << text.toUtf8();
    // Tools that put the mark before whatever they save.
    QTest::newRow("code page 932 after a UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + cp932(text);
    // The UTF-16 mark is prepended by hand because utf16 writes none.
    QTest::newRow("UTF-16LE with byte-order mark")
        << QByteArray("\xFF\xFE") + utf16(text, QStringConverter::Utf16LE);
    QTest::newRow("UTF-16BE with byte-order mark")
        << QByteArray("\xFE\xFF") + utf16(text, QStringConverter::Utf16BE);
}

void TestStatementLoader::readsEveryEncoding() {
    QFETCH(QByteArray, bytes);
    QCOMPARE(read(u"202501meisai.csv"_qs, bytes), Read::Loaded);
    QCOMPARE(m_workspace->summary().text(0, 0).toString(), u"2025/01/10(金)"_qs);
    QCOMPARE(sheet().details->text(0, 3).toString(), u"セブン－イレブン"_qs);
}

// Rows run through the summary stage, the heading stage, the record stage, unmarked UTF-16, and
// one file that fails two stages.
void TestStatementLoader::failedStageShowsItsMessage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("messages");

    const QString payDate = u"2025/01/10"_qs;
    const QStringList good = statement(payDate, {recordLine()});
    const QStringList summaryFails{summaryStage};
    const QStringList headingFails{headingStage};
    const QStringList recordFails{recordStage};

    // An empty file fails at the summary stage, not at a later one.
    QTest::newRow("empty file") << QByteArray() << summaryFails;
    // Four lines fail the summary stage, while exactly five pass it and fail at the heading, so
    // the heading must sit on a sixth line.
    QTest::newRow("four lines") << file(good.mid(0, 4)) << summaryFails;
    QTest::newRow("line 1 first field a space")
        << file(replaced(good, 0, uR"(" ","","今回のお支払日","2025/01/10")"_qs)) << summaryFails;
    QTest::newRow("line 1 five fields")
        << file(replaced(good, 0, uR"(,,"今回のお支払日","2025/01/10",)"_qs)) << summaryFails;
    QTest::newRow("line 2 three fields")
        << file(replaced(good, 1, uR"x(,"今回のお支払金額合計(￥)","12,345")x"_qs)) << summaryFails;
    QTest::newRow("line 3 second field filled")
        << file(replaced(good, 2, uR"x(,"x","うち国内ご利用金額合計(￥)","12,000")x"_qs))
        << summaryFails;
    QTest::newRow("line 4 two fields")
        << file(replaced(good, 3, uR"x(,"うち海外ご利用金額合計(￥)")x"_qs)) << summaryFails;
    QTest::newRow("line 5 two fields")
        << file(replaced(good, 4, uR"("【ご利用明細】","")"_qs)) << summaryFails;
    QTest::newRow("line 5 empty") << file(replaced(good, 4, QString())) << summaryFails;
    // The payment date must be a full valid year/month/day, unlike record dates, where 2024/11 is
    // accepted.
    QTest::newRow("payment date 9 characters")
        << file(statement(u"2025/1/10"_qs, {recordLine()})) << summaryFails;
    QTest::newRow("payment date february 30")
        << file(statement(u"2024/02/30"_qs, {recordLine()})) << summaryFails;
    QTest::newRow("payment date year and month only")
        << file(statement(u"2025/01"_qs, {recordLine()})) << summaryFails;
    QTest::newRow("payment date empty")
        << file(statement(QString(), {recordLine()})) << summaryFails;
    QTest::newRow("payment date not a number")
        << file(statement(u"2025/ab/10"_qs, {recordLine()})) << summaryFails;

    QTest::newRow("exactly five lines") << file(good.mid(0, 5)) << headingFails;
    QTest::newRow("heading 11 fields")
        << file(replaced(good, 5, quoted(headingCaptions().mid(0, 11)))) << headingFails;
    QTest::newRow("heading 13 fields")
        << file(replaced(good, 5, quoted(headingCaptions() << u"x"_qs))) << headingFails;
    // A heading field of only a space and a tab counts as blank.
    QTest::newRow("heading field blank")
        << file(replaced(good, 5, quoted(headingWith(11, u" \t"_qs)))) << headingFails;

    QTest::newRow("record 11 fields")
        << file(replaced(good, 6, recordLine().chopped(3))) << recordFails;
    QTest::newRow("record 13 fields")
        << file(replaced(good, 6, recordLine() + u",\"\""_qs)) << recordFails;
    // A bad date in the second record fails the file even after a good first record.
    QTest::newRow("record date february 30")
        << file(statement(payDate, {recordLine(), recordLine(u"2024/02/30"_qs)})) << recordFails;
    QTest::newRow("record date 9 characters")
        << file(statement(payDate, {recordLine(u"2024/1/10"_qs)})) << recordFails;
    // One line break inside a field loads, as in loadsStatement; two fail the record stage.
    QTest::newRow("two line breaks in a field")
        << file(statement(payDate, {recordLine(u"2024/12/01"_qs, u"1"_qs, u"a\r\nb\r\nc"_qs)}))
        << recordFails;
    // Several bad records still give only one record-stage message.
    QTest::newRow("two bad records, one message")
        << file(statement(payDate, {recordLine(u"x"_qs), recordLine(u"y"_qs)})) << recordFails;

    // UTF-16 without a mark is refused with a message naming its byte order and no stage number.
    const QString unmarked = u"文字コードが %1（バイト順マークなし）のため読めません"_qs;
    QTest::newRow("UTF-16LE without byte-order mark")
        << utf16(joinLines(good), QStringConverter::Utf16LE)
        << QStringList{unmarked.arg(u"UTF-16LE")};
    QTest::newRow("UTF-16BE without byte-order mark")
        << utf16(joinLines(good), QStringConverter::Utf16BE)
        << QStringList{unmarked.arg(u"UTF-16BE")};

    // A bad heading does not stop the record check: both messages are shown, heading first.
    QTest::newRow("bad heading and bad record")
        << file(replaced(statement(payDate, {recordLine(u"x"_qs)}), 5, u"a"_qs))
        << QStringList{headingStage, recordStage};
}

// Any failure leaves no summary or detail rows and records no exit code; the sheet still names the
// file, and its all-items caption has no count, with all-items and print disabled.
void TestStatementLoader::failedStageShowsItsMessage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, messages);
    const QString name = u"202501meisai.csv"_qs;

    QCOMPARE(read(name, bytes), Read::Failed);

    QStringList shown;
    for (const QString& message : messages)
        shown.append(message + u"\r\n"_qs + name);
    QCOMPARE(m_dialogs->messages, shown);
    QCOMPARE(m_workspace->summary().rows(), 0);
    QCOMPARE(sheet().details->rows(), 0);
    QCOMPARE(m_view->statusText(), name);
    // The sheet caption is the file name without its extension, and the hint is the full path.
    QCOMPARE(sheet().caption, u"202501meisai"_qs);
    QCOMPARE(sheet().hint, path(name));
    QCOMPARE(sheet().allItemsCaption, u"全明細"_qs);
    QVERIFY(!sheet().allItemsEnabled);
    QVERIFY(!sheet().printEnabled);
    QCOMPARE(m_exit->codes, QList<int>());
}

void TestStatementLoader::summaryFailureKeepsCaptionsAlreadySet() {
    const QStringList lines{
        uR"(,,"支払日A","2025/01/10")"_qs,
        uR"(,,"合計B","12,345")"_qs,
        uR"(,,"国内C")"_qs,
        uR"(,,"海外D","345")"_qs,
        uR"("【ご利用明細】")"_qs,
        quoted(headingWith(0, u"利用者E"_qs)),
        recordLine(),
    };
    QCOMPARE(read(u"202501meisai.csv"_qs, file(lines)), Read::Failed);

    const QStringList captions = m_workspace->summary().captions();
    QCOMPARE(captions.mid(1), (QStringList{"合計B", "明細件数", "うち国内ご利用金額合計(￥)",
                                           "うち海外ご利用金額合計(￥)"}));
    // The heading was never reached, so the detail captions stay as designed and 利用者E is not
    // applied.
    QCOMPARE(sheet().details->captions(), designDetailCaptions);
}

// A blank fifth heading field stops the copy: captions 1 to 4 are applied, and the rest keep the
// design captions.
void TestStatementLoader::headingFailureKeepsCaptionsBeforeBlankField() {
    QStringList heading;
    for (int i = 1; i <= 12; ++i)
        heading.append(u"見出し%1"_qs.arg(i));
    heading[4] = u"  "_qs;
    const QStringList lines = replaced(statement(u"2025/01/10"_qs, {}), 5, quoted(heading));
    QCOMPARE(read(u"202501meisai.csv"_qs, file(lines)), Read::Failed);

    QCOMPARE(sheet().details->captions(), (QStringList{"見出し1", "見出し2", "見出し3", "見出し4"} +
                                           designDetailCaptions.mid(4)));
}

// Two statements load into summary rows 0 and 1, and then a third file with the first one's
// payment date is refused.
void TestStatementLoader::refusesSamePaymentDate() {
    QCOMPARE(read(u"202501meisai.csv"_qs, file(statement(u"2025/01/10"_qs, {recordLine()}))),
             Read::Loaded);
    QCOMPARE(read(u"202502meisai.csv"_qs, file(statement(u"2025/02/10"_qs, {recordLine()}))),
             Read::Loaded);

    // The same statement from another folder, matched against a row that is not the last one.
    QCOMPARE(read(u"copy/202501meisai.csv"_qs, file(statement(u"2025/01/10"_qs, {recordLine()}))),
             Read::Failed);

    // The refusal is reported as a summary-stage failure that names only the file, not its folder.
    QCOMPARE(m_dialogs->messages, QStringList{summaryStage + u"\r\n202501meisai.csv"_qs});
    QCOMPARE(m_workspace->summary().rows(), 2);
    QCOMPARE(m_workspace->summary().text(0, 0).toString(), u"2025/01/10(金)"_qs);
    QCOMPARE(m_workspace->summary().text(1, 0).toString(), u"2025/02/10(月)"_qs);
    // The refused file still gets its own third sheet, left without rows, while the summary keeps
    // its two rows.
    QCOMPARE(m_workspace->pageCount(), 3);
    QCOMPARE(m_workspace->sheet(3).details->rows(), 0);
}

// The extension after the last dot must be csv in any letter case; windowShowing false stands for
// start-up, where refusal uses another message and records an exit code.
void TestStatementLoader::checksExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("windowShowing");
    QTest::addColumn<Read>("result");
    QTest::addColumn<QString>("message");

    const QString notCsv = u"110.CSVファイルではありません\r\n"_qs;
    QTest::newRow("upper case") << u"STATEMENT.CSV"_qs << true << Read::Loaded << QString();
    QTest::newRow("mixed case at start-up")
        << u"statement.Csv"_qs << false << Read::Loaded << QString();
    QTest::newRow("text file") << u"statement.txt"_qs << true << Read::NotCsv
                               << notCsv + u"statement.txt"_qs;
    QTest::newRow("csv before the last dot")
        << u"statement.csv.txt"_qs << true << Read::NotCsv << notCsv + u"statement.csv.txt"_qs;
    QTest::newRow("no dot") << u"statementcsv"_qs << true << Read::NotCsv
                            << notCsv + u"statementcsv"_qs;
    QTest::newRow("text file at start-up")
        << u"statement.txt"_qs << false << Read::NotCsv
        << u"120.CSVファイルではないので起動できません\r\nstatement.txt"_qs;
}

void TestStatementLoader::checksExtension() {
    QFETCH(QString, name);
    QFETCH(bool, windowShowing);
    QFETCH(Read, result);
    QFETCH(QString, message);
    // Preset so the test can show that a refused name leaves the status text alone.
    m_view->setStatusText(u"before"_qs);

    QCOMPARE(read(name, file(statement(u"2025/01/10"_qs, {recordLine()})), windowShowing), result);

    // The workspace records the file name even when begin refuses it.
    QCOMPARE(m_workspace->CsvFileName1(), path(name));
    if (result == Read::Loaded) {
        QCOMPARE(m_dialogs->messages, QStringList());
        QCOMPARE(m_workspace->summary().rows(), 1);
        QCOMPARE(m_exit->codes, QList<int>());
        return;
    }
    QCOMPARE(m_dialogs->messages, QStringList{message});
    QCOMPARE(m_workspace->summary().rows(), 0);
    QCOMPARE(m_view->statusText(), u"before"_qs);
    // An exit code is recorded only when the window is not yet showing.
    QCOMPARE(m_exit->codes.size(), windowShowing ? 0 : 1);
}

// missing.csv passes the name check, but the read fails; the loader shows nothing and adds no
// summary row.
void TestStatementLoader::leavesUnreadableFileToCaller() {
    QCOMPARE(readPath(path(u"missing.csv"_qs)), Read::Unreadable);
    QCOMPARE(m_dialogs->messages, QStringList());
    QCOMPARE(m_workspace->summary().rows(), 0);
}

QTEST_GUILESS_MAIN(TestStatementLoader)
#include "tst_statementloader.moc"
