#include "core/text/AppTexts.h"
#include "gui/AppStyle.h"
#include "gui/ListColours.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

// In every look a list line's text is readable on each background it can have (4.5:1), and
// its grid lines and sort marks stand out (3:1).
class TestLookContrast : public QObject {
    Q_OBJECT

private slots:
    void readable_data();
    void readable();
};

namespace {

enum Pair {
    Plain,
    OddRow,
    EvenRow,
    EvenColumn,
    Selected,
    SelectedUnfocused,
    GridLine,
    SortMarkOnHeader,
    SortMarkOnList,
    FocusMark
};

} // namespace

void TestLookContrast::readable_data() {
    QTest::addColumn<QString>("look");
    QTest::addColumn<int>("pair");
    QTest::addColumn<double>("least");
    const std::pair<const char*, Pair> texts[] = {
        {"plain line", Plain},        {"odd row stripe", OddRow},
        {"even row stripe", EvenRow}, {"even column stripe", EvenColumn},
        {"selected line", Selected},  {"selected line, list not focused", SelectedUnfocused}};
    const std::pair<const char*, Pair> marks[] = {{"grid line", GridLine},
                                                  {"sort mark on the header", SortMarkOnHeader},
                                                  {"sort mark on the list", SortMarkOnList},
                                                  {"focus mark", FocusMark}};
    for (const QString& look : AppTexts::styleNames) {
        for (const auto& [name, pair] : texts)
            QTest::addRow("%s: %s", qPrintable(look), name) << look << int(pair) << 4.5;
        for (const auto& [name, pair] : marks)
            QTest::addRow("%s: %s", qPrintable(look), name) << look << int(pair) << 3.0;
    }
}

void TestLookContrast::readable() {
    QFETCH(QString, look);
    QFETCH(int, pair);
    QFETCH(double, least);
    QVERIFY(applyLook(look));
    QPalette palette = QApplication::palette();
    if (pair == SelectedUnfocused)
        palette.setCurrentColorGroup(QPalette::Inactive);
    const ListColours c = listColours(palette);
    const std::pair<QColor, QColor> colours[] = {
        {c.text, c.base},         {c.text, c.rowStripe},        {c.text, c.buttonFace},
        {c.text, c.columnStripe}, {c.selectedText, c.selected}, {c.selectedText, c.selected},
        {c.grid, c.base},         {c.sortMarkEdge, c.header},   {c.sortMarkEdge, c.base},
        {c.focusMark, c.base}};
    const auto [front, back] = colours[pair];
    const double ratio = contrastRatio(front, back);
    if (ratio < least)
        QFAIL(qPrintable(
            QStringLiteral("%1 on %2: %3:1").arg(front.name(), back.name()).arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(TestLookContrast)
#include "tst_lookcontrast.moc"
