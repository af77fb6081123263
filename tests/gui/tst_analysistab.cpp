/*
 * Drives the analysis tab in the real window on the scripted services. It covers search results
 * and their double-click jump to a sheet, how the monthly and breakdown charts follow the sheets,
 * CSV export, and chart label layout at several window sizes and scales. init makes a fresh
 * FormHarness for each test, and cleanup drops the form before the harness that built it. openYear
 * or openMonths builds and shows the form and selects the tab; they must run before a test touches
 * form, tab or tabs. The chart-only tests build charts through AnalysisCharts directly, without
 * the window.
 */
#include "core/sheets/Columns.h"
#include "core/sheets/ViewState.h"
#include "core/text/NumberText.h"
#include "gui/AnalysisCharts.h"
#include "gui/AnalysisTab.h"
#include "gui/ListColours.h"
#include "gui/ReportListView.h"
#include "support/FileMode.h"
#include "support/FormHarness.h"
#include "support/StatementFixture.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QDate>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>

using namespace StatementFixture;

// The analysis tab in the real window, on the scripted services.
class TestAnalysisTab : public QObject {
    Q_OBJECT

    FormHarness* h = nullptr;
    // Made by the harness and reset in cleanup before the harness is deleted.
    std::unique_ptr<TCsvViewerForm> form;
    // Found by searching the form, so both pointers stay valid only while form lives.
    AnalysisTab* tab = nullptr;
    QTabWidget* tabs = nullptr;

    // March has three lines totalling 1,300: two under merchant names alike, one full-width and
    // one half-width with a branch, plus one default line. April has one line of 500. Two
    // statements give two monthly bars.
    void openYear() {
        const QString march = writeStatement(
            h->files.path(), u"202503meisai.csv"_qs,
            statement(u"2025/03/10"_qs, {recordLine(u"2025/02/01"_qs, u"300"_qs, u"ローソン"_qs),
                                         recordLine(u"2025/02/03"_qs, u"900"_qs, u"ﾛｰｿﾝ 駅前"_qs),
                                         recordLine(u"2025/02/02"_qs, u"100"_qs)}));
        const QString april =
            writeStatement(h->files.path(), u"202504meisai.csv"_qs,
                           statement(u"2025/04/10"_qs, {recordLine(u"2025/03/01"_qs, u"500"_qs)}));
        form = h->makeForm({march, april});
        tab = form->findChild<AnalysisTab*>();
        tabs = form->findChild<QTabWidget*>(u"PageControl0"_qs);
        form->show();
        tabs->setCurrentWidget(tab);
    }
    // Months of five-digit totals as card holders have them, some with overseas use; the
    // totals of the first three run together when written side by side on a small window.
    void openMonths(int count) {
        // Fourteen totals, enough for the largest data row. The highest, 35,260, is the tenth, so
        // only rows of fourteen months include it.
        const int totals[] = {26013, 30390, 27185, 31877, 29402, 24968, 33105,
                              28741, 35260, 27930, 30014, 29588, 31220, 26655};
        QStringList files;
        for (int i = 0; i < count; ++i) {
            // Payment dates step monthly from 2024/02/10; i = 13 gives 2025/03/10, so fourteen
            // months span two calendar years.
            const QDate paid = QDate(2024, 2, 10).addMonths(i);
            // Every fourth month from the second (i = 1, 5, 9, 13) has 2,210 of overseas use,
            // taken off the domestic line so the parts still add to the total.
            const qint64 overseas = i % 4 == 1 ? 2210 : 0;
            QStringList lines = statement(paid.toString(u"yyyy/MM/dd"_qs), {recordLine()});
            lines[1] = u",,\"今回のお支払金額合計(￥)\",\"%1\""_qs.arg(groupedNumber(totals[i]));
            lines[2] = u",,\"うち国内ご利用金額合計(￥)\",\"%1\""_qs.arg(
                groupedNumber(totals[i] - overseas));
            lines[3] = u",,\"うち海外ご利用金額合計(￥)\",\"%1\""_qs.arg(groupedNumber(overseas));
            files.append(
                writeStatement(h->files.path(), paid.toString(u"yyyyMM'meisai.csv'"_qs), lines));
        }
        form = h->makeForm(files);
        tab = form->findChild<AnalysisTab*>();
        tabs = form->findChild<QTabWidget*>(u"PageControl0"_qs);
        form->show();
        tabs->setCurrentWidget(tab);
    }
    int monthlyBarCount() const {
        const auto series = tab->monthlyView()->chart()->series();
        // The count of the first bar set in the first series is the number of months shown; the
        // series is cast to the stacked kind the monthly chart is expected to hold.
        return int(static_cast<QStackedBarSeries*>(series.value(0))->barSets().value(0)->count());
    }

private slots:
    void init() { h = new FormHarness; }
    // The form goes first because the harness made it.
    void cleanup() {
        form.reset();
        delete h;
    }

    void doubleClickBringsUpTheLineInItsSheet() {
        openYear();
        // The March sheet sorted by amount, descending: line 2 (900) is row 0 there.
        tabs->setCurrentIndex(1);
        // Two clicks on the use-amount header leave March sorted descending, so its 900 line is
        // row 0 in the sheet.
        form->view().setActiveSheet(1);
        for (int click = 0; click < 2; ++click)
            emit form->findChild<ReportListView*>(u"ListView1"_qs)
                ->columnClicked(DetailColumns::useAmount);
        tabs->setCurrentWidget(tab);
        tab->queryField()->setText(u"ローソン"_qs);
        QCOMPARE(tab->results().rowCount(), 2);
        // The two matching lines sum to 300 + 900 = 1,200, the same for use and pay.
        QCOMPARE(tab->sumsLabel()->text(), u"該当 2 件　利用金額 1,200　支払金額 1,200"_qs);
        // Another sheet is made active first, so the jump must switch the active sheet back to
        // March.
        form->view().setActiveSheet(2);

        // Result row 1 is the 900 line, and the jump must select it at its sorted row 0 in the
        // sheet.
        emit tab->resultList()->doubleClicked(tab->results().index(1, 0));

        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(form->view().activeSheet(), 1);
        const ReportList& march = form->workspace().details(1);
        QCOMPARE(march.firstSelectedRow(), 0);
        QCOMPARE(march.text(0, DetailColumns::merchant), u"ﾛｰｿﾝ 駅前");
    }

    void chartsFollowRemovalAndBarClick() {
        openYear();
        QCOMPARE(monthlyBarCount(), 2);
        // The summary list sorted newest first: the first bar is still March's.
        for (int click = 0; click < 2; ++click)
            emit form->findChild<ReportListView*>(u"ListView0"_qs)->columnClicked(0);
        // April, the newer statement, is now summary row 0.
        QCOMPARE(form->workspace().summary().text(0, 0), u"2025/04/10(木)");
        auto* series =
            static_cast<QStackedBarSeries*>(tab->monthlyView()->chart()->series().value(0));
        // Bar 0 still opens March (sheet 1), so bars map to statements, not to summary rows.
        emit series->clicked(0, series->barSets().value(0));
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(form->view().activeSheet(), 1);

        // Removing the active statement, March, must leave one bar once the tab is shown again.
        form->pmDeleteItem1Click(false);
        tabs->setCurrentWidget(tab);
        QCOMPARE(monthlyBarCount(), 1);
    }

    // The breakdown of the active statement follows a sheet brought up while the tab was hidden.
    void breakdownFollowsTheActiveSheet() {
        openYear();
        // Reads the vertical axis categories of the first breakdown chart afresh at each call, so
        // it sees the chart after any rebuild.
        const auto names = [&] {
            auto* view = form->findChild<QChartView*>(u"BreakdownChart1"_qs);
            const auto axes = view->chart()->axes(Qt::Vertical);
            return static_cast<QBarCategoryAxis*>(axes.value(0))->categories();
        };
        // Before March is brought up, the breakdown shows one name, that of April's only line.
        QCOMPARE(names(), QStringList{u"セブン－イレブン"_qs});
        tabs->setCurrentIndex(1);
        form->view().setActiveSheet(1);
        tabs->setCurrentWidget(tab);
        // After March is brought up while the tab was hidden, its three merchants show, and the
        // two alike names stay apart.
        QCOMPARE(names(), (QStringList{u"セブン－イレブン"_qs, u"ローソン"_qs, u"ﾛｰｿﾝ 駅前"_qs}));
    }

    void exportWritesTheChosenFileForItsOwnerAlone() {
        openYear();
        tab->queryField()->setText(u"ローソン"_qs);
        const QString out = h->files.filePath(u"out.csv"_qs);
        // The scripted dialog answers the save prompt with out; the empty choice list set later
        // stands for a cancelled dialog.
        h->dialogs.choices = {{out}};
        tab->exportResults();
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), tab->results().csvBytes());
        // The export leaves the file readable and writable by its owner only.
        QCOMPARE(modeOf(out), mode_t(0600));

        h->dialogs.choices = {};
        QVERIFY(QFile::remove(out));
        tab->exportResults();
        // With no choice made nothing is written and no error is reported.
        QVERIFY(!QFile::exists(out));
        QCOMPARE(h->dialogs.errors, QStringList());
    }

    // Names cut to the same first characters, with the same amount, still get a bar each.
    void breakdownKeepsABarForNamesAlike() {
        // Three names sharing a long start and the same amount must give three categories, so
        // shortening names for display must not merge them.
        QChart chart;
        AnalysisCharts::showBreakdown(&chart,
                                      {{u"とても長い加盟店の名前のお店その一"_qs, 500},
                                       {u"とても長い加盟店の名前のお店その二"_qs, 500},
                                       {u"とても長い加盟店の名前のお店その三"_qs, 500}},
                                      false);
        const auto axes = chart.axes(Qt::Vertical);
        QCOMPARE(axes.size(), 1);
        QCOMPARE(static_cast<QBarCategoryAxis*>(axes.first())->count(), 3);
    }

    // Each group's name and amount on a line above its bar, across the chart: whole in a chart
    // as wide as on a 1366 by 768 screen; in a narrow one two stores of a chain keep their ends
    // apart and their amounts whole. The amounts below the bars do not run into each other.
    void breakdownNamesTakeTheChartsWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("whole");
        QTest::newRow("as on 1366 by 768") << 510 << true;
        QTest::newRow("narrow") << 240 << false;
    }
    void breakdownNamesTakeTheChartsWidth() {
        QFETCH(int, width);
        QFETCH(bool, whole);
        QChartView view;
        view.resize(width, 300);
        const QString akiba = u"ヨドバシカメラ　マルチメディアＡｋｉｂａ"_qs;
        const QString umeda = u"ヨドバシカメラ　マルチメディア梅田"_qs;
        // The two names share their first part and differ at the end; an amount of 1,234,567 must
        // stay whole even when its name is cut.
        AnalysisCharts::showBreakdown(view.chart(), {{akiba, 1234567, 1}, {umeda, 3980, 1}}, false);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QStringList lines;
        for (QGraphicsItem* item : view.chart()->childItems()) {
            // The name-and-amount lines are simple text items directly under the chart, and each
            // must end within the chart's width.
            if (auto* line = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
                lines.append(line->text());
                QVERIFY2(line->mapRectToParent(line->boundingRect()).right() <=
                             view.chart()->size().width(),
                         qPrintable(line->text()));
            }
        }
        QCOMPARE(lines.size(), 2);
        if (whole) {
            // simplified() turns each name's ideographic space into one ASCII space, and two
            // blanks separate a name from its grouped amount.
            QCOMPARE(lines, (QStringList{akiba.simplified() + u"  1,234,567"_qs,
                                         umeda.simplified() + u"  3,980"_qs}));
        } else {
            // Narrow, the first name is cut in its middle with an ellipsis, keeping its first
            // character, its distinguishing last character and the whole amount.
            QVERIFY2(lines[0].startsWith(u"ヨ"_qs) && lines[0].contains(u'…') &&
                         lines[0].endsWith(u"ａ  1,234,567"_qs),
                     qPrintable(lines[0]));
            QVERIFY2(lines[1].endsWith(u"田  3,980"_qs), qPrintable(lines[1]));
        }
        auto* amounts = static_cast<QCategoryAxis*>(view.chart()->axes(Qt::Horizontal).value(0));
        // The widths of all amount-axis tick labels, measured in the axis font, must add up to
        // under half the chart's width, leaving room between them.
        qreal room = 0;
        for (const QString& tick : amounts->categoriesLabels())
            room += QFontMetricsF(amounts->labelsFont()).horizontalAdvance(tick);
        QVERIFY(room < view.chart()->size().width() / 2);
        // Each whole, the first, 0 where the bars begin, too.
        QStringList shown;
        // Axis labels are text items in the scene; a visible one holding "..." would be one that
        // Qt elided.
        for (QGraphicsItem* item : view.scene()->items()) {
            if (auto* label = dynamic_cast<QGraphicsTextItem*>(item); label && label->isVisible())
                shown.append(label->toPlainText());
        }
        QVERIFY2(shown.contains(u"0"_qs) && !shown.join(u' ').contains(u"..."_qs),
                 qPrintable(shown.join(u' ')));
    }

    // On a small window the charts go one above the other and the tab scrolls, rather than
    // squeezing them until Qt elides every label.
    void chartsStayLegibleOnASmallWindow_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<Qt::Orientation>("charts");
        QTest::newRow("1366x768") << QSize(1366, 768) << Qt::Horizontal;
        QTest::newRow("1024x768 at scale 2") << QSize(512, 384) << Qt::Vertical;
    }
    void chartsStayLegibleOnASmallWindow() {
        QFETCH(QSize, window);
        QFETCH(Qt::Orientation, charts);
        openYear();
        form->resize(window);
        // Polling until the window actually takes the requested size.
        QTRY_COMPARE(form->size(), window);
        auto* monthly = tab->monthlyView();
        auto* breakdown = form->findChild<QChartView*>(u"BreakdownChart1"_qs);
        // The splitter holding the monthly chart turns with the window: side by side at 1366x768,
        // stacked at 512x384.
        QTRY_COMPARE(static_cast<QSplitter*>(monthly->parentWidget())->orientation(), charts);
        // Each chart must be at least 18 by 13 lines of the tab's font; with a 16-pixel line that
        // is 288 by 208 pixels.
        const QSize least(18 * tab->fontMetrics().height(), 13 * tab->fontMetrics().height());
        for (const QChartView* chart : {monthly, breakdown})
            QVERIFY(chart->width() >= least.width() && chart->height() >= least.height());
        // The monthly chart's top must not lie above the window's top, so the stacked charts
        // extend downward.
        QVERIFY(monthly->mapTo(form.get(), QPoint()).y() >= 0);
    }

    // A year and more of statements on the default window sizes, at scale 1 and 2: the months
    // written whole below their bars (turned up where they do not fit side by side), and the
    // totals above the bars clear of each other and inside the plot, as many as fit, the
    // highest among them.
    void monthlyLabelsNeverMeet_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("months");
        QTest::newRow("1024x768") << QSize(1024, 768) << 12;
        QTest::newRow("1366x768") << QSize(1366, 768) << 12;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 14;
        QTest::newRow("1024x768 at scale 2") << QSize(512, 384) << 12;
        QTest::newRow("1366x768 at scale 2") << QSize(683, 384) << 12;
        QTest::newRow("1920x1080 at scale 2") << QSize(960, 540) << 14;
    }
    void monthlyLabelsNeverMeet() {
        QFETCH(QSize, window);
        QFETCH(int, months);
        openMonths(months);
        form->resize(window);
        QTRY_COMPARE(form->size(), window);
        QChart* chart = tab->monthlyView()->chart();
        QTRY_VERIFY(chart->plotArea().width() > 0);
        // The chart lays itself out again after turning its labels.
        QTest::qWait(50);
        const QRectF plot = chart->plotArea();
        // Zero-width spaces are removed from label texts before matching, so a label carrying them
        // still reads as one month.
        const QString fold = QString(QChar(0x200B));
        // The first two labels closer than two pixels; empty when none are.
        const auto meeting = [](const QList<QRectF>& boxes, const QStringList& texts) {
            for (qsizetype i = 0; i < boxes.size(); ++i) {
                for (qsizetype j = i + 1; j < boxes.size(); ++j) {
                    // Only the first box of each pair is grown, by one pixel on each side, before
                    // testing for intersection.
                    if (boxes[i].adjusted(-1, -1, 1, 1).intersects(boxes[j]))
                        return texts[i] + u" meets "_qs + texts[j];
                }
            }
            return QString();
        };

        QStringList names;
        QList<QRectF> boxes;
        for (QGraphicsItem* item : chart->scene()->items()) {
            auto* label = dynamic_cast<QGraphicsTextItem*>(item);
            // Legend entries are skipped; the other visible text items below the plot are the
            // month labels.
            if (!label || !label->isVisible() || chart->legend()->isAncestorOf(label))
                continue;
            const qreal margin = label->document()->documentMargin();
            const QRectF box = label->mapRectToItem(
                chart, label->boundingRect().adjusted(margin, margin, -margin, -margin));
            const QString text = label->toPlainText().remove(fold);
            // Labels that start above the plot's bottom belong to the value axis, and empty ones
            // carry nothing to read; both are left out.
            if (box.top() < plot.bottom() || text.isEmpty())
                continue;
            QVERIFY2(chart->rect().contains(box), qPrintable(text));
            names.append(text);
            boxes.append(box);
        }
        QVERIFY2(meeting(boxes, names).isEmpty(), qPrintable(meeting(boxes, names)));
        // Over twelve months the labels carry the year, as 2025/03; up to twelve they show only
        // the month, as 3月.
        const QRegularExpression month(months > 12 ? u"^20\\d\\d/\\d\\d$"_qs : u"^\\d{1,2}月$"_qs);
        for (const QString& name : names)
            QVERIFY2(month.match(name).hasMatch(), qPrintable(name));
        // At least half the months, rounded up, must be labelled: 6 of 12, 7 of 14.
        QVERIFY2(names.size() >= (months + 1) / 2, qPrintable(names.join(u' ')));

        QStringList totals;
        boxes.clear();
        for (QGraphicsItem* item : chart->childItems()) {
            auto* total = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            if (!total || !total->isVisible())
                continue;
            const QRectF box = total->mapRectToParent(total->boundingRect());
            QVERIFY2(plot.contains(box), qPrintable(total->text()));
            totals.append(total->text());
            boxes.append(box);
        }
        QVERIFY2(meeting(boxes, totals).isEmpty(), qPrintable(meeting(boxes, totals)));
        // The highest total must be among those shown even when some are dropped.
        QVERIFY2(totals.contains(u"35,260"_qs), qPrintable(totals.join(u' ')));
        // At least a third of the months keep a total: 4 of 12.
        QVERIFY2(totals.size() >= months / 3, qPrintable(totals.join(u' ')));
    }

    // The charts draw labels as rich text: a merchant's markup must show as written.
    void breakdownShowsNamesAsPlainText() {
        QChart chart;
        // The name holds markup and an ampersand. The axis gets it escaped so rich-text drawing
        // shows it literally, while the tooltip text keeps it raw.
        const BreakdownItem item{u"<b>太字</b> & <font color=white>"_qs, 12878, 2};
        AnalysisCharts::showBreakdown(&chart, {item}, false);
        const auto axes = chart.axes(Qt::Vertical);
        QCOMPARE(static_cast<QBarCategoryAxis*>(axes.value(0))->categories(),
                 QStringList{u"&lt;b&gt;太字&lt;/b&gt; &amp; &lt;font color=white&gt;"_qs});
        QCOMPARE(AnalysisCharts::breakdownTip(item),
                 u"<b>太字</b> & <font color=white>\n12,878円 (2件)"_qs);
        // Hovering the bar tells the same, as plain text.
        auto* series = static_cast<QHorizontalBarSeries*>(chart.series().value(0));
        emit series->hovered(true, 0, series->barSets().value(0));
        QTRY_VERIFY(QToolTip::isVisible());
        // The tooltip shown is that plain text converted to rich text, so the markup still reads
        // as written.
        QCOMPARE(QToolTip::text(), Qt::convertFromPlainText(AnalysisCharts::breakdownTip(item)));
    }

    // Domestic use is blue and overseas use green in both themes, the breakdown blue, each
    // standing out from the chart's background.
    void seriesKeepTheirColours_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void seriesKeepTheirColours() {
        QFETCH(bool, dark);
        QChart monthlyChart;
        AnalysisCharts::MonthlyChart monthly(&monthlyChart);
        // One month of 900 domestic and 100 overseas fills both bar sets.
        monthly.show({{{}, u"2025/01"_qs, 900, 100, 1000}}, dark);
        const auto sets =
            static_cast<QStackedBarSeries*>(monthlyChart.series().value(0))->barSets();
        QChart breakdown;
        AnalysisCharts::showBreakdown(&breakdown, {{u"ローソン"_qs, 500, 1}}, dark);
        const QColor bar =
            static_cast<QHorizontalBarSeries*>(breakdown.series().value(0))->barSets()[0]->color();
        const QBrush back = monthlyChart.backgroundBrush();
        QList<QColor> backs{back.color()};
        // For a gradient background every stop is checked, since any stop may lie behind a bar.
        if (back.gradient()) {
            backs.clear();
            for (const QGradientStop& stop : back.gradient()->stops())
                backs.append(stop.second);
        }
        // Hue bounds in degrees: 190 to 215 is blue, and 75 to 100 is yellow-green.
        const std::tuple<const char*, QColor, int, int> series[] = {
            {"domestic", sets[0]->color(), 190, 215},
            {"overseas", sets[1]->color(), 75, 100},
            {"breakdown", bar, 190, 215}};
        for (const auto& [name, colour, leastHue, mostHue] : series) {
            QVERIFY2(colour.hue() >= leastHue && colour.hue() <= mostHue,
                     qPrintable(QStringLiteral("%1 %2").arg(name, colour.name())));
            for (const QColor& each : backs)
                QVERIFY2(contrastRatio(colour, each) >= 3.0,
                         qPrintable(
                             QStringLiteral("%1 %2 on %3").arg(name, colour.name(), each.name())));
        }
    }

    // A total just under the average line is moved clear of it; no two totals meet.
    void monthlyTotalsClearTheAverageLine() {
        QChartView view;
        view.resize(1200, 700);
        AnalysisCharts::MonthlyChart monthly(view.chart());
        std::vector<MonthBar> bars;
        // These six have a mean of 99,916.67, with 99,500 just under it and 100,000 just over it,
        // so those labels sit near the line.
        for (const qint64 total : {100000, 98000, 102000, 60000, 140000, 99500})
            bars.push_back({{}, u"2025/01"_qs, total, 0, total});
        monthly.show(bars, false);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const double average = averageTotal(bars);
        // The average line's y in chart coordinates; each total's box must lie wholly above or
        // wholly below it.
        const double lineY = view.chart()->mapToPosition(QPointF(0, average)).y();
        QList<QRectF> boxes;
        for (QGraphicsItem* item : view.chart()->childItems()) {
            if (auto* total = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                total && total->isVisible())
                boxes.append(total->mapRectToParent(total->boundingRect()));
        }
        // In a chart this large every total must be shown, none left out.
        QCOMPARE(boxes.size(), qsizetype(bars.size()));
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QVERIFY2(boxes[i].bottom() < lineY || boxes[i].top() > lineY,
                     qPrintable(QString::number(i)));
            for (qsizetype j = i + 1; j < boxes.size(); ++j)
                QVERIFY(!boxes[i].intersects(boxes[j]));
        }
    }
};

QTEST_MAIN(TestAnalysisTab)
#include "tst_analysistab.moc"
