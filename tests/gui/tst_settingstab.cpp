/*
 * Tests the settings tab of the viewer window: the grid of group boxes, the texts, cursors and
 * defaults of the options, and options placed in proportion to their boxes. It also checks tab
 * widths and how each control changes the workspace's options, the merchant column's alignment,
 * the sheet tab position, the close question and the application's look. Each test builds a
 * Harness that writes month statements, shows the form at 900 x 500 and selects the first page of
 * PageControl0 before asserting. cleanup restores the first look after every test, since a look
 * changes the style and palette of the whole application for later tests in the process.
 */
#include "core/sheets/ReportList.h"
#include "core/sheets/ViewState.h"
#include "core/text/AppTexts.h"
#include "gui/AppStyle.h"
#include "gui/ButtonColumn.h"
#include "gui/SettingsTab.h"
#include "gui/TCsvViewerForm.h"
#include "support/FormHarness.h"
#include "support/StatementFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace StatementFixture;

namespace {

// Writes one record per statement, and start waits for the window to be exposed so that geometry
// checks see laid-out widgets.
struct Harness : FormHarness {
    std::unique_ptr<TCsvViewerForm> form;

    QString statementFile(const QString& month) {
        return writeStatement(files.path(), QStringLiteral("2025%1meisai.csv").arg(month),
                              statement(QStringLiteral("2025/%1/10").arg(month),
                                        {recordLine("2024/12/01", "1,200")}));
    }
    void start(const QStringList& months = {}) {
        QStringList paths;
        for (const QString& month : months)
            paths.append(statementFile(month));
        form = makeForm(paths);
        form->resize(900, 500);
        form->show();
        // QVERIFY here returns only from start; the failure is still recorded against the running
        // test.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Page 0 is selected after showing so that the settings controls clicked by the tests are
        // on the current page.
        named<QTabWidget>("PageControl0")->setCurrentIndex(0);
    }
    template <typename T = QWidget> T* named(const QString& name) const {
        return form->findChild<T*>(name);
    }
    void click(const QString& control) const { named<QAbstractButton>(control)->click(); }
    // Column 3 of a sheet's details is the merchant column, the one the alignment radio buttons
    // set.
    Qt::Alignment merchantAlignment(int sheet) const {
        return form->workspace().sheet(sheet).details->column(3).alignment;
    }
};

using Positions = QList<QPoint>;
// The order matches the positions given in optionsStandInProportionToTheirBox_data, index by
// index.
const QStringList placedOptions{"rbAlLeft1",     "rbalCenter1",    "rbAtTop1",    "rbAtBottom1",
                                "cbAlterItem1",  "cbAlterColumn1", "cbGridLine1", "cbZentoHan1",
                                "cbCloseQuery1", "cbSaveStatus1"};

} // namespace

class SettingsTabTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void groupBoxesFillTheirCells_data();
    void groupBoxesFillTheirCells();
    void optionsShowAHandAndTheirTexts();
    void optionsStandInProportionToTheirBox_data();
    void optionsStandInProportionToTheirBox();
    void shortcutButtonsFillTheirBox();
    void pageTabsShareTheWindowsWidth();
    void helpBoxTakesHalfTheTab();
    void alignmentReachesEverySheet();
    void sheetTabsMoveAtOnce();
    void optionControlsSetTheirOptions_data();
    void optionControlsSetTheirOptions();
    void closeQuestionFollowsItsBox();
    void looksChangeAtOnce_data();
    void looksChangeAtOnce();
    void unknownLookLeavesTheLookAsItWas();
};

void SettingsTabTest::cleanup() {
    // Later tests start from the program's own look.
    applyLook(AppTexts::styleNames.front());
}

void SettingsTabTest::groupBoxesFillTheirCells_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<int>>("cells"); // row, column, row span, column span

    // Shortcuts take two rows and two columns at the top left, and style takes the bottom row's
    // left half. The other five boxes take one cell each, except background, which spans two
    // columns.
    QTest::newRow("shortcuts") << "GroupBox4"
                               << "起動ショートカットを" << QList<int>{0, 0, 2, 2};
    QTest::newRow("style") << "GroupBox5"
                           << "表示スタイルは" << QList<int>{2, 0, 1, 2};
    QTest::newRow("alignment") << "GroupBox6"
                               << "項目「ご利用先など」の配置は" << QList<int>{0, 2, 1, 1};
    QTest::newRow("sheet tabs") << "GroupBox2"
                                << "明細シートの名前タブ位置は" << QList<int>{0, 3, 1, 1};
    QTest::newRow("background") << "GroupBox7"
                                << "当月明細の背景は" << QList<int>{1, 2, 1, 2};
    QTest::newRow("printing") << "GroupBox8"
                              << "印刷時には" << QList<int>{2, 2, 1, 1};
    QTest::newRow("closing") << "GroupBox1"
                             << "終了時には" << QList<int>{2, 3, 1, 1};
}

void SettingsTabTest::groupBoxesFillTheirCells() {
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QList<int>, cells);

    Harness h;
    h.start();
    auto* group = h.named<QGroupBox>(box);
    QCOMPARE(group->title(), caption);
    auto* grid = qobject_cast<QGridLayout*>(h.named("GridPanel2")->layout());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(group), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE((QList<int>{row, column, rowSpan, columnSpan}), cells);
    // Four columns and three rows of equal share, each box filling its cells.
    QCOMPARE(grid->columnCount(), 4);
    QCOMPARE(grid->rowCount(), 3);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(grid->columnStretch(i), 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(grid->rowStretch(i), 1);
    // Spacing between spanned cells can make a box wider or taller than its cell size times its
    // span, hence >= rather than ==.
    QVERIFY(group->width() >= grid->cellRect(row, column).width() * columnSpan);
    QVERIFY(group->height() >= grid->cellRect(row, column).height() * rowSpan);
}

void SettingsTabTest::optionsShowAHandAndTheirTexts() {
    Harness h;
    h.start();
    const QList<std::pair<QString, QString>> texts{{"rbAlLeft1", "左寄せ"},
                                                   {"rbalCenter1", "中央合わせ"},
                                                   {"rbAtTop1", "上端（ブラウザ風）"},
                                                   {"rbAtBottom1", "下端（Excel風）"},
                                                   {"cbAlterItem1", "行切替（横縞）"},
                                                   {"cbAlterColumn1", "列切替（縦縞）"},
                                                   {"cbGridLine1", "枠罫線"},
                                                   {"cbZentoHan1", "全角→半角に変換"},
                                                   {"cbCloseQuery1", "問い合せ確認する"},
                                                   {"cbSaveStatus1", "状態を保存する"}};
    for (const auto& [name, text] : texts) {
        auto* option = h.named<QAbstractButton>(name);
        QCOMPARE(option->text(), text);
        QCOMPARE(option->cursor().shape(), Qt::PointingHandCursor);
    }
    // As designed: left, top and saving at close chosen.
    for (const char* chosen : {"rbAlLeft1", "rbAtTop1", "cbSaveStatus1"})
        QVERIFY2(h.named<QAbstractButton>(chosen)->isChecked(), chosen);
    for (const char* off : {"rbalCenter1", "rbAtBottom1", "cbAlterItem1", "cbAlterColumn1",
                            "cbGridLine1", "cbZentoHan1", "cbCloseQuery1"})
        QVERIFY2(!h.named<QAbstractButton>(off)->isChecked(), off);

    QStringList buttons;
    auto* column = h.named<ButtonColumn>("ButtonGroup1");
    for (const QPushButton* button : column->buttons()) {
        buttons.append(button->text());
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(buttons, (QStringList{"「送る」に登録・削除", "デスクトップに登録・削除",
                                   "スタートメニューに登録・削除", "スタートアップに登録・削除"}));

    auto* styles = h.named<QListWidget>("ListBox1");
    QStringList entries;
    for (int row = 0; row < styles->count(); ++row)
        entries.append(styles->item(row)->text());
    // The first row is current at start, matching cleanup's reset to the first look.
    QCOMPARE(entries, (QStringList{"Windows11 Polar Light", "Windows11 Polar Dark", "Windows10",
                                   "Windows"}));
    QCOMPARE(styles->currentRow(), 0);
    QCOMPARE(styles->selectionMode(), QAbstractItemView::SingleSelection);
}

// Each x is a fifth or a tenth of the box's width, or five tenths for the grid line box, and each
// y is a third or two thirds of its height. The division comes before the multiplication. For 349
// x 98 that gives x values of 69, 34 and 170 (not 174 from 349 / 2) and y values of 32 and 64.
void SettingsTabTest::optionsStandInProportionToTheirBox_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<Positions>("positions"); // in the order of placedOptions

    // W div 5 = 32, W div 10 = 16; H div 3 = 32.
    QTest::newRow("161 x 96") << QSize(161, 96)
                              << Positions{{32, 32}, {32, 64}, {32, 32}, {32, 64}, {16, 32},
                                           {16, 64}, {80, 32}, {32, 32}, {32, 32}, {32, 64}};
    // Products after the division: (98 div 3) x 2 = 64, (349 div 10) x 5 = 170.
    QTest::newRow("349 x 98") << QSize(349, 98)
                              << Positions{{69, 32}, {69, 64},  {69, 32}, {69, 64}, {34, 32},
                                           {34, 64}, {170, 32}, {69, 32}, {69, 32}, {69, 64}};
}

void SettingsTabTest::optionsStandInProportionToTheirBox() {
    QFETCH(QSize, box);
    QFETCH(Positions, positions);

    Harness h;
    h.start();
    // Only the five boxes holding placed options are resized, not the shortcut or style boxes, and
    // the panel's resize handler is then called directly to place them.
    for (const char* name : {"GroupBox6", "GroupBox2", "GroupBox7", "GroupBox8", "GroupBox1"})
        h.named(name)->resize(box);
    h.form->findChild<SettingsTab*>()->GridPanel2Resize();

    for (qsizetype i = 0; i < placedOptions.size(); ++i)
        QVERIFY2(h.named(placedOptions[i])->pos() == positions[i], qPrintable(placedOptions[i]));

    // The panel's resize places them again in the boxes' new sizes.
    h.form->resize(1000, 700);
    QWidget* sheetTabs = h.named("GroupBox2");
    // QTRY waits because the window resize reaches the panel only through the event loop.
    QTRY_COMPARE(h.named("rbAtBottom1")->pos(),
                 QPoint(sheetTabs->width() / 5, sheetTabs->height() / 3 * 2));
}

void SettingsTabTest::shortcutButtonsFillTheirBox() {
    Harness h;
    h.start();
    auto* column = h.named<ButtonColumn>("ButtonGroup1");
    // 203 high splits into four buttons of 50 each, the 3 leftover pixels below the last, and
    // every button takes the full 300 width.
    column->resize(300, 203);
    QList<QRect> geometries;
    for (const QPushButton* button : column->buttons())
        geometries.append(button->geometry());
    QCOMPARE(
        geometries,
        (QList<QRect>{{0, 0, 300, 50}, {0, 50, 300, 50}, {0, 100, 300, 50}, {0, 150, 300, 50}}));
}

void SettingsTabTest::pageTabsShareTheWindowsWidth() {
    Harness h;
    h.start();
    auto* pages = h.named<QTabWidget>("PageControl0");
    for (int width : {800, 1001}) {
        h.form->resize(width, 500);
        QTRY_COMPARE(pages->width(), width);
        for (int tab = 0; tab < pages->count(); ++tab)
            QTRY_COMPARE(pages->tabBar()->tabRect(tab).width(), width / (pages->count() + 1));
    }
}

void SettingsTabTest::helpBoxTakesHalfTheTab() {
    Harness h;
    h.start();
    auto* pages = h.named<QTabWidget>("PageControl0");
    QWidget* help = h.named("tsHelp1");
    pages->setCurrentWidget(help);
    QCOMPARE(h.named<QGroupBox>("GroupBox3")->title(), QString("サポート情報"));
    // Half the help page's width, truncated by integer division.
    QTRY_COMPARE(h.named("GroupBox3")->width(), help->width() / 2);
}

void SettingsTabTest::alignmentReachesEverySheet() {
    Harness h;
    h.start({"01", "02", "03"});
    Workspace& ws = h.form->workspace();
    // Sheet 2 is hidden first to show that a hidden sheet takes the new alignment too.
    h.form->view().removeSheet(2);
    QVERIFY(!ws.sheet(2).visible);

    h.click("rbalCenter1");
    for (int sheet = 1; sheet <= 3; ++sheet) {
        QCOMPARE(h.merchantAlignment(sheet), Qt::AlignHCenter);
        // Column 4 must stay the same as on sheet 1 for every sheet.
        QCOMPARE(ws.sheet(sheet).details->column(4).alignment,
                 ws.sheet(1).details->column(4).alignment);
    }
    // A sheet made later copies the design-time list.
    h.form->WMDropFiles1(QUrl::fromLocalFile(h.statementFile("04")).toEncoded());
    QVERIFY(batchEnds(*h.form));
    QCOMPARE(ws.pageCount(), 4);
    QCOMPARE(h.merchantAlignment(4), Qt::AlignHCenter);

    h.named<QTabWidget>("PageControl0")->setCurrentIndex(0);
    h.click("rbAlLeft1");
    for (int sheet = 1; sheet <= 4; ++sheet)
        QCOMPARE(h.merchantAlignment(sheet), Qt::AlignLeft);
}

void SettingsTabTest::sheetTabsMoveAtOnce() {
    Harness h;
    h.start({"01", "02"});
    auto* sheets = h.named<QTabWidget>("PageControl1");
    QCOMPARE(sheets->tabPosition(), QTabWidget::North);
    // The two radio buttons exclude each other, and each click moves the tabs at once, with no
    // apply step.
    h.click("rbAtBottom1");
    QCOMPARE(sheets->tabPosition(), QTabWidget::South);
    QVERIFY(!h.named<QRadioButton>("rbAtTop1")->isChecked());
    h.click("rbAtTop1");
    QCOMPARE(sheets->tabPosition(), QTabWidget::North);
    QVERIFY(!h.named<QRadioButton>("rbAtBottom1")->isChecked());
}

void SettingsTabTest::optionControlsSetTheirOptions_data() {
    QTest::addColumn<QString>("control");
    // The defaults are true, true, false, false, false, false, false, true: left, top and saving
    // status are on. Each row flips just the option its control stands for; for example, the
    // centre button clears the first flag and the unticked save box clears the last.
    QTest::addColumn<QList<bool>>("after"); // the eight options, as DisplayOptions lists them

    QTest::newRow("centred") << "rbalCenter1"
                             << QList<bool>{false, true, false, false, false, false, false, true};
    QTest::newRow("tabs below") << "rbAtBottom1" << QList<bool>{true,  false, false, false,
                                                                false, false, false, true};
    QTest::newRow("row stripes") << "cbAlterItem1"
                                 << QList<bool>{true, true, true, false, false, false, false, true};
    QTest::newRow("half width") << "cbZentoHan1"
                                << QList<bool>{true, true, false, false, false, true, false, true};
    QTest::newRow("ask at close") << "cbCloseQuery1" << QList<bool>{true,  true,  false, false,
                                                                    false, false, true,  true};
    QTest::newRow("save nothing") << "cbSaveStatus1" << QList<bool>{true,  true,  false, false,
                                                                    false, false, false, false};
}

void SettingsTabTest::optionControlsSetTheirOptions() {
    QFETCH(QString, control);
    QFETCH(QList<bool>, after);

    Harness h;
    h.start();
    h.click(control);
    const DisplayOptions& o = h.form->workspace().options();
    QCOMPARE((QList<bool>{o.rbAlLeft1, o.rbAtTop1, o.cbAlterItem1, o.cbAlterColumn1, o.cbGridLine1,
                          o.cbZentoHan1, o.cbCloseQuery1, o.cbSaveStatus1}),
             after);
}

void SettingsTabTest::closeQuestionFollowsItsBox() {
    Harness h;
    h.start();
    h.click("cbCloseQuery1");
    // The scripted answer is no, so the window stays open after one question.
    h.dialogs.answers = {false};
    QVERIFY(!h.form->close());
    QCOMPARE(h.dialogs.questions, QStringList{"終了してよいですか？"});

    h.click("cbCloseQuery1");
    // Unticked, the box lets the window close without asking, so the question count stays at one.
    QVERIFY(h.form->close());
    QCOMPARE(h.dialogs.questions.size(), 1);
}

void SettingsTabTest::looksChangeAtOnce_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");

    QTest::newRow("Windows11 Polar Light") << 0 << "fusion" << false;
    QTest::newRow("Windows11 Polar Dark") << 1 << "fusion" << true;
    // Flat buttons over Fusion.
    QTest::newRow("Windows10") << 2 << "fusion" << false;
    // The offscreen desktop has no style of its own: Qt's plain one.
    QTest::newRow("Windows") << 3 << "windows" << false;
}

void SettingsTabTest::looksChangeAtOnce() {
    QFETCH(int, row);
    QFETCH(QString, style);
    QFETCH(bool, dark);

    Harness h;
    h.start({"01"});
    auto* styles = h.named<QListWidget>("ListBox1");
    // The list starts on another row so that the click makes the row current and changes the look;
    // for row 0 the starting row is 1.
    styles->setCurrentRow(row == 0 ? 1 : 0);
    const QColor before = QApplication::palette().color(QPalette::Window);

    QTest::mouseClick(styles->viewport(), Qt::LeftButton, {},
                      styles->visualItemRect(styles->item(row)).center());

    // The look may wrap its base style in a proxy, and then the base style's name is compared.
    const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    QCOMPARE((proxy ? proxy->baseStyle() : QApplication::style())->name().toLower(), style);
    QCOMPARE(QApplication::palette().color(QPalette::Window).lightness() < 128, dark);
    // The window colour must differ from that of the look chosen for the starting row.
    QVERIFY(QApplication::palette().color(QPalette::Window) != before);
    QCOMPARE(h.form->workspace().options().styleIndex, row);
    QVERIFY(h.dialogs.errors.isEmpty());
}

void SettingsTabTest::unknownLookLeavesTheLookAsItWas() {
    Harness h;
    h.start();
    auto* styles = h.named<QListWidget>("ListBox1");
    // Row 1 is made current first, so the look in place before the unknown entry is the dark one
    // rather than the default.
    styles->setCurrentRow(1);
    const QString style = QApplication::style()->name();
    const QPalette palette = QApplication::palette();

    styles->addItem(QStringLiteral("Windows12"));
    // Row 4 is the added name with no look behind it: an error is reported, and the style and
    // palette stay as they were.
    styles->setCurrentRow(4);

    QCOMPARE(h.dialogs.errors, QStringList{"表示スタイル「Windows12」は見つかりません"});
    QCOMPARE(QApplication::style()->name(), style);
    QCOMPARE(QApplication::palette(), palette);
}

QTEST_MAIN(SettingsTabTest)
#include "tst_settingstab.moc"
