#include "gui/AnalysisCharts.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QStringTokenizer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "fuzz_chart_labels";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

} // namespace

// The charts draw their labels as rich text, and merchants' names are any text: no markup of a
// name may reach a label. Names are the input's lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    application();
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<BreakdownItem> items;
    qint64 amount = 1000;
    for (const QStringView name : QStringTokenizer(input, u'\n')) {
        items.push_back({name.toString(), amount, 1});
        amount += 7;
        if (items.size() > 11)
            break;
    }
    QChart chart;
    AnalysisCharts::showBreakdown(&chart, items, false);
    for (QAbstractAxis* axis : chart.axes(Qt::Vertical)) {
        for (const QString& label : static_cast<QBarCategoryAxis*>(axis)->categories()) {
            if (label.contains(u'<') || label.contains(u'>'))
                __builtin_trap();
        }
    }
    return 0;
}
