/*
 * Tests the print view of the statement viewer window. A Harness writes statements to a temporary
 * folder and builds the form over them; each test then clicks buttons or triggers popup menu
 * actions. It checks the HTML page the form writes to its temporary file and the paths passed to
 * the harness's shell. Modal dialogs are driven by whenModalShows, which must be called before the
 * action that opens the dialog. Its zero-delay timer fires inside the dialog's own event loop.
 */
#include "core/sheets/ReportList.h"
#include "gui/ReportListView.h"
#include "gui/TCsvViewerForm.h"
#include "support/FileMode.h"
#include "support/FormHarness.h"
#include "support/StatementFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

using namespace StatementFixture;

namespace {

// Adds to FormHarness a form built over chosen months and lookups by object name. Each statement
// holds two records, one whose merchant text carries markup so that escaping can be checked.
struct Harness : FormHarness {
    std::unique_ptr<TCsvViewerForm> form;

    // Writes 2025<month>meisai.csv paying on the 10th of that month and returns its path; for
    // example, "01" gives 202501meisai.csv paying 2025/01/10.
    QString statementFile(const QString& month) {
        return writeStatement(files.path(), QStringLiteral("2025%1meisai.csv").arg(month),
                              statement(QStringLiteral("2025/%1/10").arg(month),
                                        {recordLine("2024/12/01", "1,200", "<b>x</b>"),
                                         recordLine("2024/12/02", "3,000")}));
    }
    void start(const QStringList& months) {
        QStringList paths;
        for (const QString& month : months)
            paths.append(statementFile(month));
        // An empty month list gives a form with no statement open, which the menu test relies on.
        form = makeForm(paths);
        form->show();
    }
    template <typename T> T* named(const QString& name) const { return form->findChild<T*>(name); }
    // Raises the popup menu over the named widget so its items take their enabling for that
    // widget, then hides it at once; the actions keep that state for enabled() and trigger().
    QMenu* menuOn(const char* widget) const {
        form->popupMenuOn(named<QWidget>(widget), QPoint(0, 0));
        auto* menu = named<QMenu>("PopupMenu1");
        menu->hide();
        return menu;
    }
    bool enabled(const char* item) const { return named<QAction>(item)->isEnabled(); }
    // An unreadable page gives an empty string, so the contains() checks on it fail.
    QString page() const {
        QFile file(form->tempHtmlFileName1());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

// Runs action on the modal window that is about to show, then closes it.
void whenModalShows(const std::function<void(QDialog*)>& action) {
    // QVERIFY inside the lambda returns only from the lambda, so a missing dialog records a
    // failure and skips the action.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(dialog);
        // An action that already accepted the dialog leaves it hidden; reject closes only one
        // still shown, so the dialog's exec returns either way.
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

class PrintViewTest : public QObject {
    Q_OBJECT
private slots:
    void printButtonWritesAndOpensThePage();
    void unwritablePageIsReportedAndStillOpened();
    void menuEnablingFollowsTheList();
    void sourceCsvShowsTheFileText();
    void chooserLeavesColumnsOut();
};

void PrintViewTest::printButtonWritesAndOpensThePage() {
    Harness h;
    h.start({"01"});
    QTest::mouseClick(h.named<QPushButton>("btnPrintView1"), Qt::LeftButton);

    QCOMPARE(h.shell.opened, QStringList{h.form->tempHtmlFileName1()});
    QFile written(h.form->tempHtmlFileName1());
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The raw bytes begin with the UTF-8 byte order mark, and the page uses CRLF line ends.
    QVERIFY(written.readAll().startsWith("\xEF\xBB\xBF<!DOCTYPE html>\r\n<!--\r\n"));
    const QString page = h.page();
    QVERIFY(page.contains(u"ファイル名：202501meisai.csv<br>"));
    // The record's markup is escaped inside its cell rather than rendered.
    QVERIFY(page.contains(u"<td align=\"left\">&lt;b&gt;x&lt;/b&gt;</td>"));
    QVERIFY(page.contains(u"コンピュータ名：host-1<br>"));
    QVERIFY(page.contains(
        u"<link rel=\"icon\" type=\"image/vnd.microsoft.icon\" href=\""_qs +
        QUrl::fromLocalFile(h.form->tempIconFileName1()).toString(QUrl::FullyEncoded) + u"\">"_qs));
    // Beside the page, in a folder of their own, for the user's eyes only.
    QCOMPARE(modeOf(QFileInfo(h.form->tempHtmlFileName1()).path()), mode_t(0700));
    QCOMPARE(modeOf(h.form->tempHtmlFileName1()), mode_t(0600));
    QCOMPARE(modeOf(h.form->tempIconFileName1()), mode_t(0600));
    // The icon is written once; a later print leaves it as it is.
    QFile icon(h.form->tempIconFileName1());
    // Known bytes in the icon file show whether the second print rewrites it.
    QVERIFY(icon.open(QIODevice::WriteOnly));
    icon.write("mine");
    icon.close();
    // A second print, of the month list, must keep the existing icon and open the page again,
    // giving two opens in all.
    h.form->btnPrintView1Click(PrintDocument::MonthList);
    QVERIFY(icon.open(QIODevice::ReadOnly));
    QCOMPARE(icon.readAll(), QByteArray("mine"));
    QVERIFY(h.page().contains(u"<td align=\"center\">今回のお支払日</td>"));
    QCOMPARE(h.shell.opened.size(), 2);
}

void PrintViewTest::unwritablePageIsReportedAndStillOpened() {
    Harness h;
    h.start({"01"});
    // A directory put where the page goes makes writing the page fail.
    QFile::remove(h.form->tempHtmlFileName1());
    QVERIFY(QDir().mkdir(h.form->tempHtmlFileName1()));

    h.form->btnPrintView1Click(PrintDocument::MonthDetails);

    // The message joins its text and the page's path with CRLF, yet the path is still passed to
    // the shell.
    QCOMPARE(h.dialogs.messages,
             QStringList{"Create HtmlFile Failed, Try Again a little later\r\n" +
                         h.form->tempHtmlFileName1()});
    QCOMPARE(h.shell.opened, QStringList{h.form->tempHtmlFileName1()});
    // The directory is removed so that the temporary folder can be cleaned up.
    QDir().rmdir(h.form->tempHtmlFileName1());
}

void PrintViewTest::menuEnablingFollowsTheList() {
    Harness h;
    h.start({});
    QMenu* menu = h.menuOn("PageControl1");
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            QCOMPARE(action->isEnabled(), action->objectName() == "pmLoadCsv1");
    }
    // A dropped file URL loads the statement, and batchEnds must hold before the menus reflect the
    // new sheet.
    h.form->WMDropFiles1(QUrl::fromLocalFile(h.statementFile("01")).toEncoded());
    QVERIFY(batchEnds(*h.form));
    // ListView0 enables its own print and deletion items but not the sheet list's print or CSV
    // view.
    h.menuOn("ListView0");
    QVERIFY(h.enabled("pmPrintView0"));
    QVERIFY(h.enabled("pmDeleteItem1"));
    QVERIFY(!h.enabled("pmPrintView1"));
    QVERIFY(!h.enabled("pmShowCsv1"));
    h.menuOn("ListView1");
    QVERIFY(h.enabled("pmPrintView1"));
    QVERIFY(h.enabled("pmShowCsv1"));
    // Scrolling asks for a list: on the sheet area it does nothing.
    h.menuOn("PageControl1");
    // The test passes only if this trigger, with no list under the menu, returns without failing.
    h.named<QAction>("pmToBottom1")->trigger();
}

void PrintViewTest::sourceCsvShowsTheFileText() {
    Harness h;
    h.start({"01"});
    h.menuOn("ListView1");
    QString caption, status, text;
    // The dialog shows modally when the action triggers, so its texts are read from inside the
    // timer.
    whenModalShows([&](QDialog* dialog) {
        caption = dialog->windowTitle();
        status = dialog->findChild<QLabel*>("Panel1")->text();
        text = dialog->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
    });
    h.named<QAction>("pmShowCsv1")->trigger();

    QCOMPARE(caption, QString("202501meisai.csv"));
    // The status gives the file's line count with the unit 行.
    QCOMPARE(status, QString("8 行"));
    QVERIFY(text.startsWith(",,\"今回のお支払日\",\" 2025/01/10\"\n"));
    QVERIFY(h.dialogs.errors.isEmpty());
}

void PrintViewTest::chooserLeavesColumnsOut() {
    Harness h;
    h.start({"01"});
    h.menuOn("ListView1");
    QString panel, box;
    // Clicking rows 3 and 10 of the twelve takes two columns out, leaving the 10 the panel
    // reports. Row 3 carries the merchant heading and the escaped markup value, both absent from
    // the page afterwards.
    whenModalShows([&](QDialog* dialog) {
        auto* rows = dialog->findChild<QListWidget*>("CheckListBox1");
        QCOMPARE(rows->count(), 12);
        box = dialog->findChild<QCheckBox*>("CheckBox1")->text();
        for (int row : {3, 10})
            emit rows->itemClicked(rows->item(row));
        panel = dialog->findChild<QLabel*>("Panel1")->text();
        // Accepting prints once, so one open is recorded; whenModalShows then skips its reject
        // because the dialog is hidden.
        dialog->accept();
    });
    h.named<QAction>("pmSelectColumn1")->trigger();

    QCOMPARE(box, QString("全項目 (12)"));
    QCOMPARE(panel, QString("10 列"));
    QCOMPARE(h.shell.opened.size(), 1);
    QVERIFY(!h.page().contains(u"ご利用先など"));
    QVERIFY(!h.page().contains(u"&lt;b&gt;x&lt;/b&gt;"));
    // The choice stays for the next print from the sheet's own button.
    h.form->btnPrintView1Click(PrintDocument::MonthDetails);
    QVERIFY(!h.page().contains(u"ご利用先など"));
}

QTEST_MAIN(PrintViewTest)
#include "tst_printview.moc"
