/*
 * Checks the settings file the main window writes when it closes and reads when it starts. A
 * harness with a fixed clock and a fixed settings path builds forms, closes them and reads the raw
 * bytes back. A second form from the same harness then shows what came back. The helpers find
 * controls by object name, click option controls after making the first main tab current, and
 * gather column widths and option flags in a fixed order. That lets a whole state be compared as
 * one list. cleanup puts the application's look back after each test, because some tests change
 * the global style.
 */
#include "core/sheets/ReportList.h"
#include "core/sheets/ViewState.h"
#include "core/text/AppTexts.h"
#include "gui/AppStyle.h"
#include "gui/FirstStartRoom.h"
#include "gui/ReportListView.h"
#include "gui/TCsvViewerForm.h"
#include "support/FormHarness.h"
#include "support/StatementFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTimeZone>
#include <QtTest>

#include <numeric>
#include <sys/stat.h>

using namespace StatementFixture;

namespace {

// The clock is fixed so that the LastClose entry matches programSection byte for byte.
struct Harness : FormHarness {
    Harness() { clock.time = QDateTime(QDate(2025, 1, 10), QTime(9, 5, 7), QTimeZone::utc()); }

    // Writes a one-record statement named after the month into the harness's files folder and
    // returns its path.
    QString statementFile(const QString& month) {
        return writeStatement(files.path(), QStringLiteral("2025%1meisai.csv").arg(month),
                              statement(QStringLiteral("2025/%1/10").arg(month),
                                        {recordLine("2024/12/01", "1,200")}));
    }
    // A window that never shows only logs a warning; the caller's own checks then fail on geometry
    // or state.
    std::unique_ptr<TCsvViewerForm> start(const QStringList& arguments = {}) {
        auto form = makeForm(arguments);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("the window did not show");
        return form;
    }
    // Returns an empty array when the file is missing, so absence compares like an empty file.
    QByteArray settingsBytes() const {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Makes the folder first, as on a first start. A failed open or a short write stops the whole
    // run.
    void writeSettings(const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(settingsFile()).path());
        QFile file(settingsFile());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the settings");
    }
    // These are the exact bytes the PROGRAM section must open the file with: CRLF line ends, and
    // IniFile naming the settings file itself.
    QByteArray programSection() const {
        return "[PROGRAM]\r\nName=quillmark\r\nPath=/opt/quillmark/bin\r\nVersion=V1.7\r\n"
               "IniFile=" +
               settingsFile().toUtf8() + "\r\nLastClose=10 Jan 2025 09:05:07 UTC\r\n\r\n";
    }
};

// Returns null when no child has that name, so a misspelt name crashes at first use and does not
// fail quietly.
template <typename T = QWidget> T* named(QWidget* form, const QString& name) {
    return form->findChild<T*>(name);
}

// Makes the first main tab current before clicking, as a user would have to.
void click(QWidget* form, const QString& control) {
    named<QTabWidget>(form, "PageControl0")->setCurrentIndex(0);
    named<QAbstractButton>(form, control)->click();
}

QList<int> widths(const ReportList& list) {
    QList<int> widths;
    for (const ReportColumn& column : list.columns())
        widths.append(column.width);
    return widths;
}

// The order here matches defaultBoxes and every expected list below.
QList<bool> optionBoxes(const DisplayOptions& o) {
    return {o.rbAlLeft1,   o.rbAtTop1,    o.cbAlterItem1,  o.cbAlterColumn1,
            o.cbGridLine1, o.cbZentoHan1, o.cbCloseQuery1, o.cbSaveStatus1};
}

// Left alignment, sheet tabs on top and saving the status are on; everything else is off.
const QList<bool> defaultBoxes{true, true, false, false, false, false, false, true};

} // namespace

class WindowSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void closeWritesEverySection();
    void everythingComesBackAtTheNextStart();
    void maximizedWindowComesBackMaximized();
    void firstWidthsAreSharesOfThePlacedWindow();
    void narrowSummaryBreaksItsCaptions_data();
    void narrowSummaryBreaksItsCaptions();
    void firstStartShowsTheColumnsUpToThePayment();
    void notSavingLeavesTheProgramRecordOnly();
    void handEditedFileLosesWhatItAdded();
    void widthsOfTheActiveSheetReachEveryList();
    void sessionEndSavesWithoutAsking();
    void unwritableSettingsAreReported();
    void settingsOfNoFileSizeOrKind_data();
    void settingsOfNoFileSizeOrKind();
    void absurdPlacementGivesTheDefault();
};

void WindowSettingsTest::cleanup() {
    // Restores the first style, so a style picked in one test does not reach the next through
    // QApplication.
    applyLook(AppTexts::styleNames.front());
}

// With the defaults, close writes five sections in a fixed order and the OPTION section exactly as
// shown. The file ends with the last width of LISTVIEW1.
void WindowSettingsTest::closeWritesEverySection() {
    Harness h;
    auto form = h.start();
    QVERIFY(form->close());

    const QByteArray bytes = h.settingsBytes();
    QVERIFY2(bytes.startsWith(h.programSection()), bytes.constData());
    QStringList sections;
    // Splitting on '\n' leaves '\r' on each line; trimmed removes it before the compare.
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.startsWith('['))
            sections.append(QString::fromUtf8(line.trimmed()));
    }
    QCOMPARE(sections,
             (QStringList{"[PROGRAM]", "[POSITION]", "[OPTION]", "[LISTVIEW0]", "[LISTVIEW1]"}));
    QVERIFY(bytes.contains("\r\n[OPTION]\r\nLeftJustify1=1\r\nSheetTabAt1=1\r\n"
                           "ColorAlterItem1=0\r\nColorAlterColumn1=0\r\nColorGridLine1=0\r\n"
                           "ZenToHan1=0\r\nCloseQuery=0\r\nSaveStatus=1\r\nStyleIndex=0\r\n"
                           "LastOpenFileName=\r\n\r\n"));
    // The last entry is column 11's width of the first detail list, so LISTVIEW1 comes from
    // details(1) and nothing follows it.
    QVERIFY(bytes.endsWith(
        "Width11=" + QByteArray::number(form->workspace().details(1).column(11).width) +
        "\r\n\r\n"));
    QVERIFY(h.dialogs.errors.isEmpty());
}

// Changes five options, the style, the geometry, the splitter and the widths of two lists, then
// closes. A start with no file arguments must bring all of it back.
void WindowSettingsTest::everythingComesBackAtTheNextStart() {
    Harness h;
    const QString january = h.statementFile("01");
    const QString february = h.statementFile("02");
    QList<int> summaryWidths, detailWidths;
    QRect geometry;
    int summaryHeight = 0;
    {
        auto form = h.start({january, february});
        for (const char* control :
             {"rbalCenter1", "rbAtBottom1", "cbAlterColumn1", "cbZentoHan1", "cbCloseQuery1"})
            click(form.get(), control);
        auto* styles = named<QListWidget>(form.get(), "ListBox1");
        styles->setCurrentRow(2);
        form->setGeometry(40, 50, 620, 430);
        QTRY_COMPARE(form->geometry(), QRect(40, 50, 620, 430));
        named<QSplitter>(form.get(), "Splitter1")->setSizes({150, 200});
        QTRY_COMPARE(named(form.get(), "Panel5")->height(), 150);
        Workspace& ws = form->workspace();
        for (int c = 0; c < 5; ++c)
            ws.summary().setWidth(c, 60 + c);
        for (int c = 0; c < 12; ++c)
            ws.details(2).setWidth(c, 30 + c);
        summaryWidths = widths(ws.summary());
        detailWidths = widths(ws.details(2));
        geometry = form->geometry();
        summaryHeight = named(form.get(), "Panel5")->height();
        // cbCloseQuery1 was turned on above, so closing asks one question; answering yes lets the
        // close go ahead.
        h.dialogs.answers = {true};
        QVERIFY(form->close());
        QCOMPARE(h.dialogs.questions.size(), 1);
    }

    auto form = h.start();
    const Workspace& ws = form->workspace();
    QCOMPARE(optionBoxes(ws.options()),
             (QList<bool>{false, false, false, true, false, true, true, true}));
    for (const char* chosen : {"rbalCenter1", "rbAtBottom1", "cbAlterColumn1", "cbZentoHan1",
                               "cbCloseQuery1", "cbSaveStatus1"})
        QVERIFY2(named<QAbstractButton>(form.get(), chosen)->isChecked(), chosen);
    QCOMPARE(named<QTabWidget>(form.get(), "PageControl1")->tabPosition(), QTabWidget::South);
    // The centred alignment reaches the detail columns, not only the radio button.
    QCOMPARE(ws.sheet(1).details->column(3).alignment, Qt::AlignHCenter);
    QCOMPARE(named<QListWidget>(form.get(), "ListBox1")->currentRow(), 2);
    // The chosen style row is applied as the application style, not merely selected in the list.
    QVERIFY(qobject_cast<QProxyStyle*>(QApplication::style()));
    // No file was passed at this start, yet the last file opened is remembered.
    QCOMPARE(ws.CsvFileName1(), february);
    QCOMPARE(form->geometry(), geometry);
    QCOMPARE(widths(ws.summary()), summaryWidths);
    // The widths were set on the second sheet, the active one at close. They come back on the
    // first sheet, the only one at a start without files.
    QCOMPARE(widths(*ws.sheet(1).details), detailWidths);
    // The splitter settles after layout, so the height is polled.
    QTRY_COMPARE(named(form.get(), "Panel5")->height(), summaryHeight);

    // The open dialog starts in the last file's folder.
    named<QTabWidget>(form.get(), "PageControl0")->setCurrentIndex(1);
    QTest::mouseClick(named<QPushButton>(form.get(), "btnOpenFile1"), Qt::LeftButton);
    // The first recorded dialog argument is the folder it starts in.
    QCOMPARE(h.dialogs.fileDialogs.value(0).value(0), h.files.path());
}

// Only the normal rectangle is saved along with a maximized state. The next form is maximized
// before it is shown and keeps that rectangle for restoring.
void WindowSettingsTest::maximizedWindowComesBackMaximized() {
    Harness h;
    QRect normal;
    {
        auto form = h.start();
        form->setGeometry(30, 40, 640, 300);
        QTRY_COMPARE(form->geometry(), QRect(30, 40, 640, 300));
        normal = form->geometry();
        form->showMaximized();
        QTRY_VERIFY(form->isMaximized());
        QVERIFY(form->close());
    }
    // Right and Bottom are outer edges: 30 + 640 gives 670 and 40 + 300 gives 340, not
    // QRect::right()'s 669.
    QVERIFY(h.settingsBytes().contains("\r\nLeft=30\r\nTop=40\r\nRight=670\r\nBottom=340\r\n"
                                       "State=2\r\n"));
    auto form = h.makeForm({});
    // The state is set while the form is built, before show.
    QVERIFY(form->windowState() & Qt::WindowMaximized);
    form->show();
    QTRY_VERIFY(form->isMaximized());
    QCOMPARE(form->normalGeometry(), normal);
}

// A first start places the window in the work area before the lists take their widths, so the
// widths are shares of the placed window, not of the window's size before it was placed; each
// summary column shows its caption whole, and the summary five lines.
void WindowSettingsTest::firstWidthsAreSharesOfThePlacedWindow() {
    Harness h;
    const auto form = h.makeForm({});
    const ReportList& summary = form->workspace().summary();
    auto* view = form->findChild<ReportListView*>(u"ListView0"_qs);
    for (int column = 0; column < summary.columnCount(); ++column)
        QVERIFY(widths(summary)[column] >= view->headerWidthFor(summary.column(column).caption));
    // The columns take most of the window's width, and no more than it.
    const QList<int> all = widths(summary);
    const int sum = std::accumulate(all.cbegin(), all.cend(), 0);
    // For a window 800 wide, for example, the sum must fall between 600 and 800, bounds excluded.
    QVERIFY2(sum > form->width() * 3 / 4 && sum < form->width(),
             qPrintable(u"%1 in %2"_qs.arg(sum).arg(form->width())));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The viewport holds five rows at the header's default row height.
    QVERIFY(view->viewport()->height() >= 5 * view->verticalHeader()->defaultSectionSize());
    QVERIFY(form->frameGeometry().height() <= form->screen()->availableGeometry().height());
}

// A summary list too narrow for its captions on one line takes them over two, with room for
// the widest text of each column.
void WindowSettingsTest::narrowSummaryBreaksItsCaptions_data() {
    // eighths is the share of the captions' total width offered to the list; leastLines is the
    // fewest header lines expected then.
    QTest::addColumn<int>("eighths");
    QTest::addColumn<int>("leastLines");
    QTest::newRow("three quarters of the captions") << 6 << 2;
    QTest::newRow("three fifths") << 5 << 2;
    QTest::newRow("a half") << 4 << 3;
}

// The panel's height counts the header's lines as the header itself breaks its captions.
void WindowSettingsTest::narrowSummaryBreaksItsCaptions() {
    QFETCH(int, eighths);
    QFETCH(int, leastLines);
    Harness h;
    const auto form = h.makeForm({});
    auto* view = form->findChild<ReportListView*>(u"ListView0"_qs);
    // The room is computed with no insets, so the widths it offers are exactly the width passed
    // in.
    const FirstStartRoom room(*form, *view, *form->findChild<QWidget*>(u"btnOpenFile1"_qs),
                              *form->findChild<ReportListView*>(u"ListView1"_qs), 0);
    ReportList& summary = form->workspace().summary();
    const int oneLine = view->horizontalHeader()->sizeHint().height();
    int captions = 0;
    for (int column = 0; column < summary.columnCount(); ++column)
        captions += view->headerWidthFor(summary.column(column).caption);
    // A total caption width of 800 with 5 eighths, for example, gives 500.
    const int narrow = captions * eighths / 8;
    const QList<int> widths = room.summaryWidths(narrow);
    // Widths that still overflow mean a horizontal scroll bar, whose height the panel must add.
    const bool scrolls = std::accumulate(widths.cbegin(), widths.cend(), 0) > narrow;
    // The first column stays wider than a sample of its own text, even when narrow.
    QVERIFY(widths[0] > view->fontMetrics().horizontalAdvance(u"2025/01/10(水)"_qs));
    // Applying the widths lets the header break its captions, so its size hint now counts every
    // line.
    summary.setWidths(widths);
    const int header = view->horizontalHeader()->sizeHint().height();
    QVERIFY(header >= oneLine + (leastLines - 1) * view->fontMetrics().lineSpacing());
    // Ten times the captions' width needs one header line and no scroll bar, so it serves as the
    // base. The difference is the extra header lines plus, when the list scrolls, the scroll bar.
    QCOMPARE(room.summaryHeight(narrow),
             room.summaryHeight(10 * captions) + header - oneLine +
                 (scrolls ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0));
}

// Placed for a first start on a 1366 by 768 screen, the window shows a statement's detail
// columns whole up to its payment amount, the card holder's long name kept narrow, and the
// summary's five columns whole.
void WindowSettingsTest::firstStartShowsTheColumnsUpToThePayment() {
    Harness h;
    // A single record whose holder and shop fields are long and whose amount fields are full.
    const QString file = writeStatement(
        h.files.path(), u"202501meisai.csv"_qs,
        statement(u"2025/01/10"_qs,
                  {quoted({"ヤマダ　タロウ　様（ご本人カード）", "ショッピング", " 2024/12/01",
                           "ヨドバシカメラ　マルチメディアＡｋｉｂａ", "1,234,567", "分割", "2回目",
                           "", "1,234,567", "国内", "", ""})}));
    const auto form = h.start({file});
    auto* summary = named<ReportListView>(form.get(), u"ListView0"_qs);
    auto* details = named<ReportListView>(form.get(), u"ListView1"_qs);
    // The window's width minus the inner width of the detail list: the room the window spends
    // outside the list's contents. A window 820 wide with a list 800 wide and a frame of 1 gives
    // 22.
    const int insets = form->width() - (details->width() - 2 * details->frameWidth());
    const FirstStartRoom room(*form, *summary, *named(form.get(), u"btnOpenFile1"_qs), *details,
                              insets);
    const QRect screen(0, 0, 1366, 768);
    // The placement must widen the 820-pixel start rectangle while keeping the window on the given
    // screen.
    form->setGeometry(room.placement(QRect(273, 153, 820, 461), screen));
    QTRY_VERIFY(form->width() > 820);
    QVERIFY(screen.contains(form->geometry()));
    // A column counts as whole only when its right edge lies within the viewport.
    const auto showsWhole = [](const ReportListView* list, int columns) {
        for (int column = 0; column < columns; ++column) {
            const QHeaderView* header = list->horizontalHeader();
            if (header->sectionViewportPosition(column) + header->sectionSize(column) >
                list->viewport()->width())
                return false;
        }
        return true;
    };
    // Nine detail columns reach the payment amount.
    QVERIFY(showsWhole(details, 9));
    QVERIFY(showsWhole(summary, 5));
    // The first column stays narrower than the holder's full name, which is therefore cut.
    QVERIFY(details->columnWidth(0) <
            details->fontMetrics().horizontalAdvance(u"ヤマダ　タロウ　様（ご本人カード）"_qs));
}

// Turning off saving the status makes close write the PROGRAM section alone. The centred alignment
// chosen here is lost, and the next start shows the defaults with saving turned back on.
void WindowSettingsTest::notSavingLeavesTheProgramRecordOnly() {
    Harness h;
    {
        auto form = h.start();
        click(form.get(), "rbalCenter1");
        click(form.get(), "cbSaveStatus1");
        QVERIFY(form->close());
    }
    QCOMPARE(h.settingsBytes(), h.programSection());

    auto form = h.start();
    QCOMPARE(optionBoxes(form->workspace().options()), defaultBoxes);
    QVERIFY(named<QAbstractButton>(form.get(), "cbSaveStatus1")->isChecked());
    QVERIFY(named<QAbstractButton>(form.get(), "rbAlLeft1")->isChecked());
}

// The settings file is hand-written with a comment, an unknown key, an unknown section and
// unreadable values. Readable values apply and the rest stay at their defaults. On rewrite
// everything the file added is dropped.
void WindowSettingsTest::handEditedFileLosesWhatItAdded() {
    Harness h;
    h.writeSettings("; my notes\r\n[OPTION]\r\nColour=blue\r\nZenToHan1=yes\r\nCloseQuery=1\r\n"
                    "StyleIndex=9\r\n[MINE]\r\nNote=kept?\r\n[POSITION]\r\nLeft=x\r\n");
    auto form = h.start();
    // What cannot be read is at its default; the rest applies.
    QCOMPARE(optionBoxes(form->workspace().options()),
             (QList<bool>{true, true, false, false, false, false, true, true}));
    // StyleIndex=9 names no style, so no row is selected.
    QVERIFY(named<QListWidget>(form.get(), "ListBox1")->selectedItems().isEmpty());
    QVERIFY(h.dialogs.errors.isEmpty());

    QVERIFY(form->close());
    const QByteArray bytes = h.settingsBytes();
    for (const char* gone : {"my notes", "Colour", "[MINE]", "Note=", "=yes", "=x"})
        QVERIFY2(!bytes.contains(gone), gone);
    // SaveStatus, absent from the file, is written at its default; the style with no row selected
    // is written as -1.
    QVERIFY(bytes.contains("\r\nCloseQuery=1\r\nSaveStatus=1\r\nStyleIndex=-1\r\n"));
}

// The third sheet is active at close, so its widths are saved. They reach the first list at the
// next start and a sheet made later, while the 999 set on the second sheet is lost.
void WindowSettingsTest::widthsOfTheActiveSheetReachEveryList() {
    Harness h;
    QList<int> third;
    {
        auto form = h.start({h.statementFile("01"), h.statementFile("02"), h.statementFile("03")});
        Workspace& ws = form->workspace();
        QCOMPARE(form->view().activeSheet(), 3);
        for (int c = 0; c < 12; ++c)
            ws.details(3).setWidth(c, 40 + 3 * c);
        third = widths(ws.details(3));
        ws.details(2).setWidth(0, 999);
        QVERIFY(form->close());
    }

    auto form = h.start();
    Workspace& ws = form->workspace();
    QCOMPARE(widths(ws.details(1)), third);
    ws.createNewTabSheet1();
    QCOMPARE(widths(ws.details(2)), third);
}

// Ending the session hides the window without the close question, though CloseQuery is on, and
// still saves the grid line option.
void WindowSettingsTest::sessionEndSavesWithoutAsking() {
    Harness h;
    auto form = h.start();
    click(form.get(), "cbCloseQuery1");
    click(form.get(), "cbGridLine1");

    form->endSession();

    QVERIFY(!form->isVisible());
    QVERIFY(h.dialogs.questions.isEmpty());
    QVERIFY(h.settingsBytes().contains("\r\nColorGridLine1=1\r\nZenToHan1=0\r\nCloseQuery=1\r\n"));
}

void WindowSettingsTest::unwritableSettingsAreReported() {
    // A file takes the settings folder's name, so the folder cannot be made, and the program's
    // path points into a missing folder.
    Harness h;
    // The settings folder cannot be made, nor a file beside the program.
    QFile blocker(h.config.filePath("Sorlumen"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    h.environment.program = h.files.filePath("missing/quillmark");
    {
        auto form = h.start();
        QVERIFY(form->close());
        QCOMPARE(h.dialogs.errors.size(), 1);
        // The message starts with a fixed text line, then the path beside the program with .ini
        // added.
        QVERIFY(h.dialogs.errors[0].startsWith(QString("設定を保存できませんでした\r\n") +
                                               h.files.filePath("missing/quillmark.ini") + "\r\n"));
    }
    // At the end of the session no box holds it up.
    auto form = h.start();
    form->endSession();
    QVERIFY(!form->isVisible());
    // The count is still 1: the second form's session end added no message.
    QCOMPARE(h.dialogs.errors.size(), 1);
}

void WindowSettingsTest::settingsOfNoFileSizeOrKind_data() {
    // kind is the thing placed at the settings path; changed says whether an option is clicked
    // before closing.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("changed");
    QTest::newRow("a FIFO") << u"fifo"_qs << false;
    QTest::newRow("too large, nothing changed") << u"large"_qs << false;
    QTest::newRow("too large, an option changed") << u"large"_qs << true;
}

// A FIFO in the settings file's place would block the start for ever, a huge file fill the
// memory: neither is read, the huge one is reported and kept unless the user changed something.
void WindowSettingsTest::settingsOfNoFileSizeOrKind() {
    QFETCH(QString, kind);
    QFETCH(bool, changed);
    Harness h;
    // A readable ZenToHan1=1 line followed by one byte more than 1 MiB of filler, so the size
    // alone keeps it from being read.
    const QByteArray large = "[OPTION]\r\nZenToHan1=1\r\n" + QByteArray((1 << 20) + 1, ';');
    if (kind == u"fifo") {
        QDir().mkpath(QFileInfo(h.settingsFile()).path());
        // Only the folder is made, so the FIFO sits where the settings file belongs.
        QCOMPARE(::mkfifo(QFile::encodeName(h.settingsFile()).constData(), 0600), 0);
    } else {
        h.writeSettings(large);
    }
    auto form = h.start();
    QCOMPARE(h.dialogs.errors.size(), kind == u"large" ? 1 : 0);
    if (kind == u"large")
        QVERIFY(h.dialogs.errors[0].startsWith(u"設定ファイルが大きすぎるため"_qs));
    // Neither file was read, so ZenToHan1 stays at its default.
    QVERIFY(!form->workspace().options().cbZentoHan1);
    if (changed)
        click(form.get(), "cbZentoHan1");
    QVERIFY(form->close());
    // An unread large file is left byte for byte unless something changed; otherwise close writes
    // a fresh file.
    if (kind == u"large" && !changed)
        QCOMPARE(h.settingsBytes(), large);
    else
        QVERIFY(h.settingsBytes().startsWith(h.programSection()));
}

// A rectangle larger than every screen, as a broken file gives, is no place for the window.
void WindowSettingsTest::absurdPlacementGivesTheDefault() {
    Harness h;
    // The rectangle's edges lie far beyond any screen. Width0 is as large, and Width1 is negative.
    h.writeSettings("[POSITION]\r\nLeft=0\r\nTop=0\r\nRight=16777215\r\nBottom=16777215\r\n"
                    "[LISTVIEW0]\r\nWidth0=16777215\r\nWidth1=-4\r\n");
    auto form = h.start();
    const QRect screen = form->screen()->geometry();
    QVERIFY(form->width() <= screen.width() && form->height() <= screen.height());
    const QList<int> widths = ::widths(form->workspace().summary());
    // The oversized width is brought within the screen instead of taken.
    QVERIFY(widths[0] > 0 && widths[0] <= screen.width());
    // The negative Width1 is not taken; it equals Width2, which the file never set.
    QCOMPARE(widths[1], widths[2]);
}

QTEST_MAIN(WindowSettingsTest)
#include "tst_windowsettings.moc"
