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
#include <cmath>
#include <numeric>
#include <utility>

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
// A month's bar's share of its slot.
constexpr qreal monthBarWidth = 0.5;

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
void setAmountTicks(QCategoryAxis* axis, const AxisTicks& ticks) {
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    for (size_t i = 0; i < ticks.values.size(); ++i)
        axis->append(ticks.labels[i], double(ticks.values[i]));
    axis->setRange(double(ticks.low), double(ticks.high));
}

QCategoryAxis* amountAxis(qint64 lowest, qint64 highest) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    setAmountTicks(axis, axisTicks(lowest, highest));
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
        // Lines between the rows, or across them at the amounts, would strike through the names.
        m_names->setGridLineVisible(false);
        m_values->setGridLineVisible(false);
        // They are spaced to fit whole: Qt would still cut them to the width it allows each.
        m_values->setTruncateLabels(false);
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
        m_ticks = axisTicks(m_lowest, std::max<qint64>(m_highest, 1), std::clamp(steps, 1, 5));
        setAmountTicks(m_values, m_ticks);
        // The last amount stands centred on the plot's right edge: half of it needs room there.
        QMargins margins = m_chart->margins();
        margins.setRight(int(amounts.horizontalAdvance(m_ticks.labels.back()) / 2) + 4);
        m_chart->setMargins(margins);
        placeLines();
    }

    // Each line just above its bar, which takes the lower half of its row.
    void placeLines() {
        const QRectF plot = m_chart->plotArea();
        // Qt leaves out an amount that would stand past the plot's left edge: the first begins
        // half its width inside, where the bars begin.
        const qreal indent =
            QFontMetricsF(m_values->labelsFont()).horizontalAdvance(m_ticks.labels.front()) / 2 + 2;
        if (plot.width() > 2 * indent) {
            const double span = double(m_ticks.high - m_ticks.low);
            const double low = double(m_ticks.low) - span * indent / (plot.width() - indent);
            if (m_values->min() != low)
                m_values->setRange(low, double(m_ticks.high));
        }
        const QFontMetricsF metrics(m_names->labelsFont());
        const size_t count = m_items.size();
        for (size_t i = 0; i < count; ++i) {
            const BreakdownItem& item = m_items[i];
            const QString amount = QStringLiteral("  ") + groupedNumber(item.amount);
            const qreal nameRoom =
                std::max<qreal>(0, plot.width() - indent - metrics.horizontalAdvance(amount));
            m_lines[i]->setText(
                metrics.elidedText(item.label.simplified(), Qt::ElideMiddle, nameRoom) + amount);
            const double category = double(count - 1 - i);
            const qreal barTop = m_chart->mapToPosition(QPointF(0, category + barWidth / 2)).y();
            m_lines[i]->setPos(plot.left() + indent, barTop - metrics.height() - 1);
        }
    }

    QChart* m_chart;
    std::vector<BreakdownItem> m_items;
    QBarCategoryAxis* m_names;
    QCategoryAxis* m_values;
    std::vector<QGraphicsSimpleTextItem*> m_lines;
    qint64 m_lowest = 0;
    qint64 m_highest = 0;
    AxisTicks m_ticks;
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
    connect(chart, &QChart::plotAreaChanged, this, &MonthlyChart::fit);
}

void MonthlyChart::show(const std::vector<MonthBar>& bars, bool dark) {
    m_bars = bars;
    m_monthAxis = nullptr;
    m_amountAxis = nullptr;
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
    m_lowest = 0;
    m_highest = 0;
    for (const MonthBar& bar : bars) {
        domestic->append(double(bar.domestic));
        overseas->append(double(bar.overseas));
        months.append(bar.month);
        m_lowest = std::min({m_lowest, bar.domestic, bar.overseas});
        m_highest = std::max({m_highest, bar.domestic + bar.overseas, bar.total});
    }
    auto* series = new QStackedBarSeries;
    series->append(domestic);
    series->append(overseas);
    series->setBarWidth(monthBarWidth);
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

    m_months = shortMonths(months);
    auto* monthAxis = new QBarCategoryAxis;
    for (const QString& month : m_months)
        monthAxis->append(plain(month));
    // Qt would cut every month to "…" where they do not fit side by side: they are turned up or
    // thinned out instead.
    monthAxis->setTruncateLabels(false);
    m_chart->addAxis(monthAxis, Qt::AlignBottom);
    QCategoryAxis* amounts = amountAxis(m_lowest, std::max<qint64>(m_highest + m_highest / 10, 1));
    // As many as fit: Qt would cut them to "…" before they meet.
    amounts->setTruncateLabels(false);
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
        total->setVisible(false);
        m_totals.push_back(total);
    }
    m_monthAxis = monthAxis;
    m_amountAxis = amounts;
    fit();
}

void MonthlyChart::fit() {
    const QRectF plot = m_chart->plotArea();
    if (m_bars.empty() || !m_monthAxis || plot.width() <= 0 || plot.height() <= 0)
        return;
    const qreal slot = plot.width() / double(m_bars.size());
    writeMonths(slot);
    placeTotals(plot, slot);
}

void MonthlyChart::writeMonths(qreal slot) {
    const QFontMetricsF metrics(m_monthAxis->labelsFont());
    qreal widest = 0;
    for (const QString& month : std::as_const(m_months))
        widest = std::max(widest, metrics.horizontalAdvance(month));
    const qreal gap = metrics.height() / 2;
    // Side by side, else turned up, all or every so many. Qt leaves out a month at either end
    // that is wider than its bar's slot: those written are counted back from the one before the
    // newest, which the title names.
    int angle = 0;
    qsizetype every = 1;
    if (widest + gap > slot) {
        angle = -90;
        every = qsizetype(std::ceil((metrics.height() + gap) / slot));
    }
    QStringList categories;
    const qsizetype count = m_months.size();
    for (qsizetype i = 0; i < count; ++i) {
        // A category's name must be its own: an unwritten month is told apart by invisible marks.
        const bool written = every == 1 || (count - 2 - i) % every == 0;
        categories.append(written ? plain(m_months[i]) : QString(i + 1, QChar(0x200B)));
    }
    if (m_monthAxis->labelsAngle() != angle)
        m_monthAxis->setLabelsAngle(angle);
    if (m_monthAxis->categories() != categories)
        m_monthAxis->setCategories(categories);
}

void MonthlyChart::placeTotals(const QRectF& plot, qreal slot) {
    const size_t count = m_totals.size();
    constexpr qreal gap = 3;
    qreal widest = 0;
    qreal height = 0;
    for (const QGraphicsSimpleTextItem* total : m_totals) {
        widest = std::max(widest, total->boundingRect().width());
        height = std::max(height, total->boundingRect().height());
    }
    // Turned up when side by side they would run together, unless the plot is too short to
    // give them the room above the bars: then as many as fit side by side.
    const bool turned = widest + height / 2 > slot && widest + gap <= plot.height() / 4;
    const double average = averageTotal(m_bars);

    const auto toY = [&](const AxisTicks& ticks, double value) {
        return plot.bottom() -
               (value - double(ticks.low)) / double(ticks.high - ticks.low) * plot.height();
    };
    // Each total just above its bar, or above the average line where that would strike it.
    const auto boxes = [&](const AxisTicks& ticks) {
        const auto y = [&](double value) { return toY(ticks, value); };
        const double averageY = y(average);
        std::vector<QRectF> placed;
        for (size_t i = 0; i < count; ++i) {
            const MonthBar& bar = m_bars[i];
            QSizeF size = m_totals[i]->boundingRect().size();
            if (turned)
                size.transpose();
            const double top = y(double(std::max<qint64>(bar.domestic + bar.overseas, 0)));
            QRectF box(QPointF(plot.left() + (double(i) + 0.5) * slot - size.width() / 2,
                               top - gap - size.height()),
                       size);
            if (box.top() < averageY + gap && box.bottom() > averageY - gap)
                box.moveBottom(averageY - gap);
            placed.push_back(box);
        }
        return placed;
    };
    // As many amounts as a short plot holds, each a line apart; then room above the highest:
    // they go up a step at a time until every total is inside.
    const qreal line = QFontMetricsF(m_amountAxis->labelsFont()).height();
    const int steps = std::clamp(int(plot.height() / (2 * line)), 1, 5);
    AxisTicks ticks = axisTicks(m_lowest, std::max<qint64>(m_highest + m_highest / 10, 1), steps);
    std::vector<QRectF> placed = boxes(ticks);
    for (int step = 0; step < 8; ++step) {
        const auto highest =
            std::min_element(placed.cbegin(), placed.cend(),
                             [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
        if (highest == placed.cend() || highest->top() >= plot.top())
            break;
        ticks = axisTicks(m_lowest, ticks.high + 1, steps);
        placed = boxes(ticks);
    }
    if (m_amountAxis->min() != double(ticks.low) || m_amountAxis->max() != double(ticks.high) ||
        m_amountAxis->categoriesLabels() != QStringList(ticks.labels.cbegin(), ticks.labels.cend()))
        setAmountTicks(m_amountAxis, ticks);

    // The bars, which a total wider than its own must not cover either.
    std::vector<QRectF> columns;
    for (size_t i = 0; i < count; ++i) {
        const MonthBar& bar = m_bars[i];
        const qreal up = toY(
            ticks, double(std::max<qint64>(bar.domestic, 0) + std::max<qint64>(bar.overseas, 0)));
        const qreal down = toY(
            ticks, double(std::min<qint64>(bar.domestic, 0) + std::min<qint64>(bar.overseas, 0)));
        const qreal left = plot.left() + (double(i) + 0.5 - monthBarWidth / 2) * slot;
        columns.push_back(QRectF(QPointF(left, up), QPointF(left + monthBarWidth * slot, down)));
    }
    // As many as fit: the highest first, then from the left, none meeting another or a bar or
    // leaving the plot.
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t(0));
    const auto highest = std::min_element(order.begin(), order.end(), [&](size_t a, size_t b) {
        return placed[a].top() < placed[b].top();
    });
    std::rotate(order.begin(), highest, highest + 1);
    std::vector<QRectF> shown;
    for (size_t i : order) {
        const QRectF& box = placed[i];
        const auto meets = [&](const QRectF& other) {
            return other.adjusted(-gap, -gap, gap, gap).intersects(box);
        };
        const bool fits = plot.contains(box) && std::none_of(shown.cbegin(), shown.cend(), meets) &&
                          std::none_of(columns.cbegin(), columns.cend(), meets);
        m_totals[i]->setRotation(turned ? -90 : 0);
        m_totals[i]->setPos(turned ? box.bottomLeft() : box.topLeft());
        m_totals[i]->setVisible(fits);
        if (fits)
            shown.push_back(box);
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
