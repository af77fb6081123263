/*
 * Helpers for list-view tests of the main form. Harness writes statement files into its folder,
 * builds and shows the form on them, then drives it by mouse and focus through widgets found by
 * object name. start or startWith must run first, since every other member reaches the widgets
 * through form. Two free functions measure the header: the width the style asks for a section
 * showing caption and mark, and the columns where the sort mark's silver pixels lie.
 */
#pragma once

#include "core/sheets/ReportList.h"
#include "gui/ReportListView.h"
#include "gui/TCsvViewerForm.h"
#include "gui/TForm2.h"
#include "support/FormHarness.h"
#include "support/ListRows.h"
#include "support/StatementFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace StatementFixture;
using namespace ListRows;

namespace ListViewsFixture {

struct Harness : FormHarness {
    std::unique_ptr<TCsvViewerForm> form;

    // Each amount becomes a record dated 2024/12/01, 2024/12/02 and so on, with the day
    // zero-padded. A month such as "01" names the file 202501meisai.csv and sets the payment date
    // 2025/01/10.
    QString statementFile(const QString& month, const QStringList& amounts) {
        QStringList records;
        for (int i = 0; i < amounts.size(); ++i)
            records.append(
                recordLine(QStringLiteral("2024/12/%1").arg(i + 1, 2, 10, QChar('0')), amounts[i]));
        return writeStatement(files.path(), QStringLiteral("2025%1meisai.csv").arg(month),
                              statement(QStringLiteral("2025/%1/10").arg(month), records));
    }
    void start(const QStringList& months) {
        QStringList paths;
        // Every month gets the same four amounts, so the sheets differ only in payment date.
        for (const QString& month : months)
            paths.append(statementFile(month, {"1,200", "980", "12,000", "9,999"}));
        startWith(paths);
    }
    void startWith(const QStringList& paths) {
        form = makeForm(paths);
        form->show();
        // A QVERIFY in a helper leaves only the helper; the failure is recorded but the calling
        // test keeps running.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Keyboard focus needs the window active.
    void focus(QWidget* widget) const {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        widget->setFocus(Qt::OtherFocusReason);
        // Focus arrives through events after setFocus, so the check polls instead of testing once.
        QTRY_VERIFY(widget->hasFocus());
    }
    template <typename T> T* named(const QString& name) const { return form->findChild<T*>(name); }
    ReportListView* list(int sheet) const {
        return named<ReportListView>(QStringLiteral("ListView%1").arg(sheet));
    }
    QTabWidget* sheets() const { return named<QTabWidget>("PageControl1"); }
    void clickHeader(int sheet, int column) const {
        QHeaderView* header = list(sheet)->horizontalHeader();
        // The click goes to the middle of the section in viewport coordinates, which accounts for
        // horizontal scrolling.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    void clickRow(int sheet, int row) const {
        ReportListView* view = list(sheet);
        // Column 3 is clicked so the click stays clear of the tick box in column 0.
        const QRect cell = view->visualRect(view->model()->index(row, 3));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void clickTickBox(int sheet, int row) const {
        ReportListView* view = list(sheet);
        QStyleOptionViewItem option;
        // The style is asked where it draws the check indicator in that cell, so the click lands
        // on the box whatever the style.
        option.rect = view->visualRect(view->model()->index(row, 0));
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        option.state = QStyle::State_Enabled;
        const QRect box =
            view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    }
    void fitColumnsOf(ReportListView* view) const {
        // Opens the list's context menu near the viewport's top left, triggers the width-adjust
        // action found by name, then closes the menu so it does not stay open for later steps.
        form->popupMenuOn(view, view->viewport()->mapToGlobal(QPoint(5, 5)));
        auto* menu = form->findChild<QMenu*>("PopupMenu1");
        menu->findChild<QAction*>("pmWidthAdjust1")->trigger();
        menu->close();
    }
    void selectTab(int index) const {
        QTabBar* bar = sheets()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    QStringList amounts(int sheet) const {
        // Reads column 4 of the sheet's details from the workspace, not from the view's display.
        return ListRows::columnTexts(*form->workspace().sheet(sheet).details, 4);
    }
    QList<int> marks(int sheet) const {
        return ListRows::marks(*form->workspace().sheet(sheet).details);
    }
};

// What the style asks of a header section that shows the caption whole beside the mark.
inline int sectionHint(const QHeaderView* header, int column, const QPixmap& mark) {
    // initFrom copies the header's font, palette and state, so the size is the one the header
    // itself would get.
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = Qt::Horizontal;
    option.text = header->model()->headerData(column, Qt::Horizontal).toString();
    option.icon = QIcon(mark);
    return header->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
        .width();
}

// The columns of the header image where the sort mark's silver shows.
inline std::pair<int, int> markSpan(const QImage& image) {
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels of exactly RGB 192,192,192 count; blended edge pixels of the mark are
            // not included.
            if (image.pixelColor(x, y) == QColor(192, 192, 192)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // With no silver pixel the result is (image width, -1), a span whose end lies before its
    // start.
    return {first, last};
}

} // namespace ListViewsFixture
