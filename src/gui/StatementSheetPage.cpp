/*
 * Builds and updates the widgets of one statement sheet. createFurther copies margins, sizes,
 * cursors and focus policies from sheet 1's design widgets, names each new widget after the sheet
 * number, adds the page as the last tab and shows the sheet's state through mirror.
 * addReplaceOffer puts a hidden frame at the top of a page, and mirror shows it only while the
 * sheet replaces another. destroy deletes the widgets and resets every pointer of the struct to
 * null.
 */
#include "gui/StatementSheetPage.h"

#include "core/sheets/DisplayOptions.h"
#include "core/sheets/Workspace.h"
#include "core/statement/ReaderTexts.h"
#include "core/text/AccessTexts.h"
#include "gui/ReportListView.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString controlName(const char* prefix, int number) {
    // For example, ("ListView", 3) gives "ListView3".
    return QLatin1String(prefix) + QString::number(number);
}

} // namespace

StatementSheetPage StatementSheetPage::createFurther(const StatementSheetPage& design,
                                                     QTabWidget* pageControl,
                                                     const StatementSheet& sheet,
                                                     const DisplayOptions& options) {
    const int n = sheet.number;
    StatementSheetPage created;
    created.page = new QWidget;
    created.page->setObjectName(controlName("TabSheet", n));
    auto* pageLayout = new QVBoxLayout(created.page);
    pageLayout->setContentsMargins(design.page->layout()->contentsMargins());
    // No spacing, so the list and the totals panel touch.
    pageLayout->setSpacing(0);

    created.list = new ReportListView(created.page);
    created.list->setObjectName(controlName("ListView", n));
    created.list->setSelectionMode(design.list->selectionMode());
    // Grid lines follow the option only as it stands now; applyDisplayOptions in the form updates
    // them later.
    created.list->setShowGrid(options.cbGridLine1);
    created.list->setReportList(sheet.details.get(), options);
    pageLayout->addWidget(created.list);

    created.panel = new QLabel(created.page);
    created.panel->setObjectName(controlName("PanelSum", n));
    // The panel takes the design panel's current height and keeps it fixed.
    created.panel->setFixedHeight(design.panel->height());
    created.panel->setAlignment(design.panel->alignment());
    // Plain text, so totals text is never read as markup.
    created.panel->setTextFormat(Qt::PlainText);
    created.panel->setTextInteractionFlags(design.panel->textInteractionFlags());
    created.panel->setFocusPolicy(design.panel->focusPolicy());
    // The layout sits inside the label: the check box on the left, a stretch, then the print
    // button on the right.
    auto* panelLayout = new QHBoxLayout(created.panel);
    panelLayout->setContentsMargins(design.panel->layout()->contentsMargins());

    created.allItems = new QCheckBox(created.panel);
    created.allItems->setObjectName(controlName("cbAllItem", n));
    created.allItems->setCursor(design.allItems->cursor());
    created.allItems->setFocusPolicy(design.allItems->focusPolicy());
    panelLayout->addWidget(created.allItems);
    panelLayout->addStretch();

    created.print = new QPushButton(design.print->text(), created.panel);
    created.print->setObjectName(controlName("btnPrintView", n));
    created.print->setCursor(design.print->cursor());
    created.print->setFocusPolicy(design.print->focusPolicy());
    created.print->setToolTip(design.print->toolTip());
    panelLayout->addWidget(created.print);
    pageLayout->addWidget(created.panel);
    // Added after the list and panel; insertWidget(0) in addReplaceOffer still places it above
    // them.
    created.addReplaceOffer();

    // Blocked so that adding the tab sends no currentChanged to SheetPages.
    const QSignalBlocker quiet(pageControl);
    pageControl->addTab(created.page, sheet.caption);
    // An empty replaced date is passed here; the next sheetChanged mirror supplies the real one.
    created.mirror(pageControl, sheet, {});
    return created;
}

void StatementSheetPage::addReplaceOffer() {
    offer = new QFrame(page);
    offer->setObjectName(QStringLiteral("ReplaceOffer"));
    offer->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(offer);
    offerText = new QLabel(offer);
    offerText->setTextFormat(Qt::PlainText);
    offerText->setWordWrap(true);
    layout->addWidget(offerText, 1);
    replace = new QPushButton(ReaderTexts::replaceButton, offer);
    replace->setObjectName(QStringLiteral("btnReplaceStatement"));
    layout->addWidget(replace);
    offer->hide();
    // The page's layout must be a QBoxLayout; createFurther makes a QVBoxLayout, and sheet 1's
    // design page must have one too.
    static_cast<QBoxLayout*>(page->layout())->insertWidget(0, offer);
}

void StatementSheetPage::mirror(QTabWidget* pageControl, const StatementSheet& sheet,
                                const QString& replacedDate) const {
    {
        // The inner block releases this blocker before the rest of the widgets are set.
        const QSignalBlocker quiet(pageControl);
        const int index = pageControl->indexOf(page);
        pageControl->setTabText(index, sheet.caption);
        pageControl->setTabVisible(index, sheet.visible);
    }
    panel->setText(sheet.totalsText);
    // With no totals text, the panel falls back to a fixed accessible name rather than an empty
    // one.
    panel->setAccessibleName(sheet.totalsText.isEmpty() ? AccessTexts::totalsName
                                                        : sheet.totalsText);
    list->setAccessibleName(AccessTexts::detailListName(sheet.payDate));
    // The box's signals stay blocked while its caption, enabled state and check mark are set, so
    // these changes emit nothing.
    const QSignalBlocker quiet(allItems);
    allItems->setText(sheet.allItemsCaption);
    allItems->setEnabled(sheet.allItemsEnabled);
    allItems->setChecked(sheet.allItemsChecked);
    print->setEnabled(sheet.printEnabled);
    offer->setVisible(sheet.replaces > 0);
    if (sheet.replaces > 0)
        offerText->setText(ReaderTexts::replaceOffer.arg(replacedDate));
}

void StatementSheetPage::destroy() {
    // Children go before the page, so deleting the page does not delete them a second time.
    delete offer;
    delete print;
    delete allItems;
    delete panel;
    delete list;
    delete page;
    *this = {};
}
