#pragma once

#include "core/analysis/AnalysisIndex.h"
#include "core/analysis/MonthlyBars.h"

#include <QObject>
#include <QStringList>

#include <vector>

class QBarCategoryAxis;
class QCategoryAxis;
class QChart;
class QGraphicsSimpleTextItem;
class QRectF;

// The charts of the analysis tab, also written by the command line: amounts labelled "#,0", in a
// dark theme on a dark look.
namespace AnalysisCharts {

// One stacked bar of domestic and overseas use per statement with its payment total above it,
// and the average month as a line. barClicked tells the clicked bar.
class MonthlyChart : public QObject {
    Q_OBJECT
public:
    MonthlyChart(QChart* chart, QObject* parent = nullptr);
    void show(const std::vector<MonthBar>& bars, bool dark);

signals:
    void barClicked(const MonthBar& bar);

private:
    // The months and totals as the plot's width and height have room for them.
    void fit();
    void writeMonths(qreal slot);
    void placeTotals(const QRectF& plot, qreal slot);

    QChart* m_chart;
    std::vector<MonthBar> m_bars;
    std::vector<QGraphicsSimpleTextItem*> m_totals;
    QStringList m_months;
    QBarCategoryAxis* m_monthAxis = nullptr;
    QCategoryAxis* m_amountAxis = nullptr;
    qint64 m_lowest = 0;
    qint64 m_highest = 0;
};

// Horizontal bars, the largest on top, each labelled with its amount; hovering one tells its
// whole name, amount and number of lines.
void showBreakdown(QChart* chart, const std::vector<BreakdownItem>& items, bool dark);
// The text of that tooltip, plain.
QString breakdownTip(const BreakdownItem& item);

// Whether the application's palette is a dark one.
bool darkPalette();

} // namespace AnalysisCharts
