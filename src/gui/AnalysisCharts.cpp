#include "gui/AnalysisCharts.h"

#include "core/analysis/AnalysisTexts.h"
#include "core/analysis/AxisTicks.h"
#include "core/text/NumberText.h"
#include "gui/ListColours.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLayout>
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
    // Narrow margins: on a small window every pixel goes to the bars and their labels.
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->layout()->setContentsMargins(2, 2, 2, 2);
}

// A breakdown bar's share of its row: the line of its name takes the rest.
constexpr qreal barWidth = 0.45;

// The light theme's blue and green: domestic use and the breakdown are blue, overseas use green,
// on a dark chart too, whose own theme would swap them.
const QColor blue(0x20, 0x9f, 0xdf);
const QColor green(0x99, 0xca, 0x53);

QList<QColor> backgroundColours(const QChart* chart) {
    const QBrush brush = chart->backgroundBrush();
    QList<QColor> colours;
    if (brush.gradient()) {
        for (const QGradientStop& stop : brush.gradient()->stops())
            colours.append(stop.second);
    } else {
        colours.append(brush.color());
    }
    return colours;
}

// The hue made darker on a light chart, lighter on a dark one, until it stands out from every
// colour of the chart's background (3:1).
QColor seriesColour(QColor colour, const QChart* chart, bool dark) {
    const QList<QColor> backs = backgroundColours(chart);
    const auto clear = [&] {
        return std::all_of(backs.cbegin(), backs.cend(),
                           [&](const QColor& back) { return contrastRatio(colour, back) >= 3.0; });
    };
    for (int step = 0; step < 20 && !clear(); ++step)
        colour = dark ? colour.lighter(110) : colour.darker(110);
    return colour;
}

void colourSet(QBarSet* set, const QColor& hue, const QChart* chart, bool dark) {
    const QColor colour = seriesColour(hue, chart, dark);
    set->setColor(colour);
    set->setBorderColor(colour);
}

// The charts draw their titles, legends and axis labels as rich text: a statement's text is
// escaped so that it shows as written.
QString plain(const QString& text) {
    return text.toHtmlEscaped();
}

// "#,0" labels at round values: Qt's value axis formats with printf, which has no grouping.
void setAmountTicks(QCategoryAxis* axis, qint64 lowest, qint64 highest, int steps) {
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    const AxisTicks ticks = axisTicks(lowest, highest, steps);
    for (size_t i = 0; i < ticks.values.size(); ++i)
        axis->append(ticks.labels[i], double(ticks.values[i]));
    axis->setRange(double(ticks.low), double(ticks.high));
}

QCategoryAxis* amountAxis(qint64 lowest, qint64 highest) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    setAmountTicks(axis, lowest, highest, 5);
    return axis;
}

// The breakdown as a ranked list: each group's name and amount on a line of their own above its
// bar, across the whole plot, where an axis beside the bars would leave the names two fifths of
// the chart. A name too long for the line loses its middle, not its end (chains share their first
// words) and never its amount; the amounts below are as many as fit side by side.
class BreakdownFit : public QObject {
public:
    BreakdownFit(QChart* chart, std::vector<BreakdownItem> items, QBarCategoryAxis* names,
                 QCategoryAxis* values, QObject* parent)
        : QObject(parent), m_chart(chart), m_items(std::move(items)), m_names(names),
          m_values(values) {
        for (const BreakdownItem& item : m_items) {
            m_lowest = std::min(m_lowest, item.amount);
            m_highest = std::max(m_highest, item.amount);
        }
        // The bars go up from the first category: the largest comes last to stand on top. The
        // axis keeps one category of a name: two groups of the same name are told apart by an
        // invisible mark.
        QStringList categories;
        for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
            QString category = plain(item->label.simplified());
            while (categories.contains(category))
                category += QChar(0x200B);
            categories.append(category);
        }
        m_names->setCategories(categories);
        m_names->setLabelsVisible(false);
        // Lines between the rows would strike through the names.
        m_names->setGridLineVisible(false);
        for (size_t i = 0; i < m_items.size(); ++i) {
            auto* line = new QGraphicsSimpleTextItem(m_chart);
            line->setBrush(m_chart->titleBrush());
            line->setFont(m_names->labelsFont());
            m_lines.push_back(line);
        }
        connect(chart, &QGraphicsWidget::geometryChanged, this, &BreakdownFit::fit);
        connect(chart, &QChart::plotAreaChanged, this, &BreakdownFit::placeLines);
        fit();
    }
    ~BreakdownFit() override { qDeleteAll(m_lines); }

private:
    void fit() {
        const qreal width = m_chart->size().width();
        if (m_fitted && width == m_fittedWidth)
            return;
        m_fitted = true;
        m_fittedWidth = width;
        // Amounts side by side with a gap of half the widest between them.
        const QFontMetricsF amounts(m_values->labelsFont());
        const qreal widest = std::max(amounts.horizontalAdvance(groupedNumber(m_highest)),
                                      amounts.horizontalAdvance(groupedNumber(m_lowest)));
        const int steps = width > 0 ? int((width / 2) / (widest * 1.5)) : 5;
        setAmountTicks(m_values, m_lowest, std::max<qint64>(m_highest, 1), std::clamp(steps, 1, 5));
        // The last amount stands centred on the plot's right edge: half of it needs room there.
        const QStringList ticks = m_values->categoriesLabels();
        QMargins margins = m_chart->margins();
        margins.setRight(int(amounts.horizontalAdvance(ticks.value(ticks.size() - 1)) / 2) + 4);
        m_chart->setMargins(margins);
        placeLines();
    }

    // Each line just above its bar, which takes the lower half of its row.
    void placeLines() {
        const QRectF plot = m_chart->plotArea();
        const QFontMetricsF metrics(m_names->labelsFont());
        const size_t count = m_items.size();
        for (size_t i = 0; i < count; ++i) {
            const BreakdownItem& item = m_items[i];
            const QString amount = QStringLiteral("  ") + groupedNumber(item.amount);
            const qreal nameRoom =
                std::max<qreal>(0, plot.width() - metrics.horizontalAdvance(amount));
            m_lines[i]->setText(
                metrics.elidedText(item.label.simplified(), Qt::ElideMiddle, nameRoom) + amount);
            const double category = double(count - 1 - i);
            const qreal barTop = m_chart->mapToPosition(QPointF(0, category + barWidth / 2)).y();
            m_lines[i]->setPos(plot.left(), barTop - metrics.height() - 1);
        }
    }

    QChart* m_chart;
    std::vector<BreakdownItem> m_items;
    QBarCategoryAxis* m_names;
    QCategoryAxis* m_values;
    std::vector<QGraphicsSimpleTextItem*> m_lines;
    qint64 m_lowest = 0;
    qint64 m_highest = 0;
    bool m_fitted = false;
    qreal m_fittedWidth = 0;
};

// "1月" under each bar, the years being in the title; the whole "yyyy/mm" when a month's name
// would stand twice.
QStringList shortMonths(const QStringList& months) {
    QStringList names;
    for (const QString& month : months)
        names.append(QString::number(month.mid(5, 2).toInt()) + u'月');
    return names.removeDuplicates() == 0 ? names : months;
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
    // After the theme gave the series its colours.
    colourSet(domestic, blue, m_chart, dark);
    colourSet(overseas, green, m_chart, dark);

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
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        amounts->append(double(item->amount));
    auto* series = new QHorizontalBarSeries;
    series->append(amounts);
    series->setBarWidth(barWidth);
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
    colourSet(amounts, blue, chart, dark);
    auto* names = new QBarCategoryAxis;
    chart->addAxis(names, Qt::AlignLeft);
    QCategoryAxis* values = amountAxis(0, 1);
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(names);
    series->attachAxis(values);
    // Goes with the series when the chart is drawn again.
    new BreakdownFit(chart, items, names, values, series);
}

} // namespace AnalysisCharts
