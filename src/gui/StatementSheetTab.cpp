/*
 * Creates, refreshes and removes a statement sheet's widgets by looking them up by object name
 * under the form, instead of keeping pointers to them. createFurther finds sheet 1's design
 * widgets, copies their settings onto new widgets named for the new sheet, adds the page as the
 * last tab and calls mirror. mirror and destroy find a sheet's widgets by the same names, so
 * controlName must produce exactly the names given at creation.
 */
#include "gui/StatementSheetTab.h"

#include "core/sheets/DisplayOptions.h"
#include "core/sheets/Workspace.h"
#include "gui/ReportListView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace StatementSheetTab {

QString controlName(const char* prefix, int number) {
    // For example, ("PanelSum", 2) gives "PanelSum2".
    return QLatin1String(prefix) + QString::number(number);
}

namespace {

template <typename T> T* control(QWidget* form, const char* prefix, int number) {
    // findChild searches all descendants of form and returns null when no widget of type T has
    // that name.
    return form->findChild<T*>(controlName(prefix, number));
}

} // namespace

QWidget* createFurther(QWidget* form, QTabWidget* pageControl, const StatementSheet& sheet,
                       const DisplayOptions& options) {
    const int n = sheet.number;
    // Sheet 1's design widgets must be under form; they are used below without a null check.
    auto* designPage = control<QWidget>(form, "TabSheet", 1);
    auto* designList = control<ReportListView>(form, "ListView", 1);
    auto* designPanel = control<QLabel>(form, "PanelSum", 1);
    auto* designBox = control<QCheckBox>(form, "cbAllItem", 1);
    auto* designButton = control<QPushButton>(form, "btnPrintView", 1);

    auto* page = new QWidget;
    page->setObjectName(controlName("TabSheet", n));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(designPage->layout()->contentsMargins());
    // No spacing, so the list and the totals panel touch.
    pageLayout->setSpacing(0);

    auto* list = new ReportListView(page);
    list->setObjectName(controlName("ListView", n));
    list->setSelectionMode(designList->selectionMode());
    // Grid lines follow the option only as it stands at creation.
    list->setShowGrid(options.cbGridLine1);
    list->setReportList(sheet.details.get(), options);
    pageLayout->addWidget(list);

    auto* panel = new QLabel(page);
    panel->setObjectName(controlName("PanelSum", n));
    panel->setFixedHeight(designPanel->height());
    panel->setAlignment(designPanel->alignment());
    panel->setTextFormat(Qt::PlainText);
    // The layout sits inside the label: the check box on the left, a stretch, then the print
    // button on the right.
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(designPanel->layout()->contentsMargins());

    auto* box = new QCheckBox(panel);
    box->setObjectName(controlName("cbAllItem", n));
    box->setCursor(designBox->cursor());
    box->setFocusPolicy(designBox->focusPolicy());
    panelLayout->addWidget(box);
    panelLayout->addStretch();

    auto* button = new QPushButton(designButton->text(), panel);
    button->setObjectName(controlName("btnPrintView", n));
    button->setCursor(designButton->cursor());
    button->setFocusPolicy(designButton->focusPolicy());
    panelLayout->addWidget(button);
    pageLayout->addWidget(panel);

    // Blocked so that adding the tab emits no currentChanged.
    const QSignalBlocker quiet(pageControl);
    pageControl->addTab(page, sheet.caption);
    mirror(form, pageControl, sheet);
    return page;
}

void mirror(QWidget* form, QTabWidget* pageControl, const StatementSheet& sheet) {
    const int n = sheet.number;
    // Each lookup is checked, so a widget that cannot be found is skipped and the rest are still
    // updated.
    if (auto* page = control<QWidget>(form, "TabSheet", n)) {
        const QSignalBlocker quiet(pageControl);
        const int index = pageControl->indexOf(page);
        pageControl->setTabText(index, sheet.caption);
        pageControl->setTabVisible(index, sheet.visible);
    }
    if (auto* panel = control<QLabel>(form, "PanelSum", n))
        panel->setText(sheet.totalsText);
    if (auto* box = control<QCheckBox>(form, "cbAllItem", n)) {
        // The box's signals stay blocked while its caption, enabled state and check mark are set.
        const QSignalBlocker quiet(box);
        box->setText(sheet.allItemsCaption);
        box->setEnabled(sheet.allItemsEnabled);
        box->setChecked(sheet.allItemsChecked);
    }
    if (auto* button = control<QPushButton>(form, "btnPrintView", n))
        button->setEnabled(sheet.printEnabled);
}

void destroy(QWidget* form, int number) {
    // Deleting null does nothing, so a name that is not found is skipped; the page goes last,
    // after the widgets it contains.
    for (const char* prefix : {"btnPrintView", "cbAllItem", "PanelSum", "ListView", "TabSheet"})
        delete control<QWidget>(form, prefix, number);
}

} // namespace StatementSheetTab
