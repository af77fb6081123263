// The history tab's list of ten years of statements: filled from the library's months and drawn
// whole, as the tab shows it.
#include "library/LibraryList.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

// Builds 120 months, newest first: month 0 is 2025/12/10 and month 13 is 2024/11/10.
std::vector<StoredMonth> tenYears() {
    std::vector<StoredMonth> months;
    for (int month = 0; month < 120; ++month) {
        const QString payDate = QStringLiteral("%1/%2/10")
                                    .arg(2025 - month / 12)
                                    .arg(12 - month % 12, 2, 10, QLatin1Char('0'));
        // Each key is 32 bytes of the month index, so all 120 keys differ; the other figures are
        // the same for every month.
        months.push_back({QByteArray(32, char(month)), payDate, 123456, 300, 100, 45678,
                          QStringLiteral("/home/user/Documents/card/%1meisai.csv").arg(month),
                          QStringLiteral("2026-12-13T10:00:00+09:00"),
                          QStringLiteral("2026-12-13T10:00:00+09:00")});
    }
    return months;
}

void drawTenYears(benchmark::State& state) {
    const std::vector<StoredMonth> months = tenYears();
    LibraryList list;
    QTableView view;
    view.setModel(&list);
    view.resize(1000, 500);
    // Sizing every column to its contents makes the view measure each cell, while the path column
    // stretches over the remaining width.
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view.horizontalHeader()->setSectionResizeMode(LibraryList::path, QHeaderView::Stretch);
    view.setWordWrap(false);
    for (auto _ : state) {
        // Refilling the list inside the loop makes each iteration time the fill together with
        // grab, which paints the whole view into a pixmap.
        list.setMonths(months);
        benchmark::DoNotOptimize(view.grab());
    }
}

} // namespace

BENCHMARK(drawTenYears)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The offscreen platform lets the widgets paint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
