#include "gui/AnalysisCharts.h"

#include "core/analysis/AnalysisTexts.h"
#include "core/analysis/AxisTicks.h"
#include "core/text/NumberText.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QPalette>
#include <QPen>
#include <QStackedBarSeries>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace AnalysisCharts {

namespace {

constexpr int labelLength = 14;

void reset(QChart* chart, const QString& title, bool dark) {
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
}

// "#,0" labels at round values: Qt's value axis formats with printf, which has no grouping.
QCategoryAxis* amountAxis(qint64 lowest, qint64 highest) {
    const AxisTicks ticks = axisTicks(lowest, highest);
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (size_t i = 0; i < ticks.values.size(); ++i)
        axis->append(ticks.labels[i], double(ticks.values[i]));
    axis->setRange(double(ticks.low), double(ticks.high));
    return axis;
}

// "1月" under each bar, the years being in the title; the whole "yyyy/mm" when a month's name
// would stand twice.
QStringList shortMonths(const QStringList& months) {
    QStringList names;
    for (const QString& month : months)
        names.append(QString::number(month.mid(5, 2).toInt()) + u'月');
    return names.removeDuplicates() == 0 ? names : months;
}

QString shortLabel(const QString& text) {
    const QString simple = text.simplified();
    return simple.size() > labelLength ? simple.left(labelLength - 1) + u'…' : simple;
}

// The charts draw their titles, legends and axis labels as rich text: a statement's text is
// escaped so that it shows as written.
QString plain(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

QString breakdownTip(const BreakdownItem& item) {
    return AnalysisTexts::breakdownTip.arg(item.label, groupedNumber(item.amount),
                                           groupedNumber(item.lines));
}

bool darkPalette() {
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

MonthlyChart::MonthlyChart(QChart* chart, QObject* parent) : QObject(parent), m_chart(chart) {
    connect(chart, &QChart::plotAreaChanged, this, &MonthlyChart::placeTotals);
}

void MonthlyChart::show(const std::vector<MonthBar>& bars, bool dark) {
    m_bars = bars;
    reset(m_chart,
          bars.empty() ? AnalysisTexts::monthlyTitle
                       : AnalysisTexts::monthlySpanTitle.arg(plain(bars.front().month.left(7)),
                                                             plain(bars.back().month.left(7))),
          dark);
    qDeleteAll(m_totals);
    m_totals.clear();

    auto* domestic = new QBarSet(AnalysisTexts::domesticSeries);
    auto* overseas = new QBarSet(AnalysisTexts::overseasSeries);
    QStringList months;
    qint64 lowest = 0;
    qint64 highest = 0;
    for (const MonthBar& bar : bars) {
        domestic->append(double(bar.domestic));
        overseas->append(double(bar.overseas));
        months.append(bar.month);
        lowest = std::min({lowest, bar.domestic, bar.overseas});
        highest = std::max({highest, bar.domestic + bar.overseas, bar.total});
    }
    auto* series = new QStackedBarSeries;
    series->append(domestic);
    series->append(overseas);
    connect(series, &QStackedBarSeries::clicked, this, [this](int index, QBarSet*) {
        if (index >= 0 && size_t(index) < m_bars.size())
            emit barClicked(m_bars[size_t(index)]);
    });
    m_chart->addSeries(series);

    const double average = averageTotal(bars);
    auto* line = new QLineSeries;
    line->setName(AnalysisTexts::averageSeries.arg(groupedNumber(qRound64(average))));
    line->setPen(QPen(QColor(0xE8, 0x59, 0x0C), 2, Qt::DashLine));
    line->append(-0.5, average);
    line->append(double(bars.size()) - 0.5, average);
    m_chart->addSeries(line);

    auto* monthAxis = new QBarCategoryAxis;
    QStringList monthLabels = shortMonths(months);
    for (QString& label : monthLabels)
        label = plain(label);
    monthAxis->append(monthLabels);
    m_chart->addAxis(monthAxis, Qt::AlignBottom);
    QCategoryAxis* amounts = amountAxis(lowest, std::max<qint64>(highest + highest / 10, 1));
    m_chart->addAxis(amounts, Qt::AlignLeft);
    for (QAbstractSeries* each :
         {static_cast<QAbstractSeries*>(series), static_cast<QAbstractSeries*>(line)}) {
        each->attachAxis(monthAxis);
        each->attachAxis(amounts);
    }

    for (const MonthBar& bar : bars) {
        auto* total = new QGraphicsSimpleTextItem(groupedNumber(bar.total), m_chart);
        total->setBrush(m_chart->titleBrush());
        QFont small = total->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        total->setFont(small);
        m_totals.push_back(total);
    }
    placeTotals();
}

void MonthlyChart::placeTotals() {
    const double averageY = m_chart->mapToPosition(QPointF(0, averageTotal(m_bars))).y();
    for (size_t i = 0; i < m_totals.size(); ++i) {
        const MonthBar& bar = m_bars[i];
        const QPointF top = m_chart->mapToPosition(
            QPointF(double(i), double(std::max<qint64>(bar.domestic + bar.overseas, 0))));
        const QRectF box = m_totals[i]->boundingRect();
        constexpr double gap = 3;
        double y = top.y() - box.height() - gap;
        // A total just under the average line would be struck through: it goes above the line.
        if (y < averageY + gap && y + box.height() > averageY - gap)
            y = averageY - box.height() - gap;
        m_totals[i]->setPos(top.x() - box.width() / 2, y);
        // Totals wider than their bar's slot would run into each other: leave them out then.
        m_totals[i]->setVisible(box.width() < m_chart->plotArea().width() / double(m_bars.size()));
    }
}

void showBreakdown(QChart* chart, const std::vector<BreakdownItem>& items, bool dark) {
    reset(chart, AnalysisTexts::breakdownTitle, dark);
    chart->legend()->setVisible(false);
    auto* amounts = new QBarSet(AnalysisTexts::payAmountSeries);
    QStringList labels;
    qint64 lowest = 0;
    qint64 highest = 0;
    // The bars go up from the first category: the largest comes last to stand on top.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        amounts->append(double(item->amount));
        QString label =
            shortLabel(item->label) + QStringLiteral("  ") + groupedNumber(item->amount);
        // The axis keeps one category of a name: two groups cut to the same name and amount
        // are told apart by an invisible mark.
        while (labels.contains(label))
            label += QChar(0x200B);
        labels.append(label);
        lowest = std::min(lowest, item->amount);
        highest = std::max(highest, item->amount);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(amounts);
    QObject::connect(
        series, &QHorizontalBarSeries::hovered, series,
        [chart, items](bool over, int index, QBarSet*) {
            if (!over || index < 0 || size_t(index) >= items.size()) {
                QToolTip::hideText();
                return;
            }
            const BreakdownItem& item = items[items.size() - 1 - size_t(index)];
            // Shown for the view the chart is in, so that it stays while the pointer does.
            QWidget* view = chart->scene() ? chart->scene()->views().value(0) : nullptr;
            QToolTip::showText(QCursor::pos(), Qt::convertFromPlainText(breakdownTip(item)), view);
        });
    chart->addSeries(series);
    for (QString& label : labels)
        label = plain(label);
    auto* names = new QBarCategoryAxis;
    names->append(labels);
    chart->addAxis(names, Qt::AlignLeft);
    QCategoryAxis* values = amountAxis(lowest, std::max<qint64>(highest, 1));
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(names);
    series->attachAxis(values);
}

} // namespace AnalysisCharts
