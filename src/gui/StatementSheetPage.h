#pragma once

#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class ReportListView;
struct DisplayOptions;
struct StatementSheet;

// The widgets of one statement sheet, named after its number: TabSheet<n>, ListView<n>,
// PanelSum<n>, cbAllItem<n>, btnPrintView<n>. Sheet 1's come from the form's layout; further
// sheets copy their settings.
struct StatementSheetPage {
    QWidget* page = nullptr;
    ReportListView* list = nullptr;
    QLabel* panel = nullptr;
    QCheckBox* allItems = nullptr;
    QPushButton* print = nullptr;
    // Above the list of a file refused for a payment date already shown: the offer to replace
    // that date's statement with it.
    QFrame* offer = nullptr;
    QLabel* offerText = nullptr;
    QPushButton* replace = nullptr;

    // Puts the offer, hidden, at the top of the page.
    void addReplaceOffer();
    // A further sheet's page, added last to the page control. Its list shows grid lines as the
    // option stands when it is made.
    static StatementSheetPage createFurther(const StatementSheetPage& design,
                                            QTabWidget* pageControl, const StatementSheet& sheet,
                                            const DisplayOptions& options);
    // Shows the sheet's state: tab caption and visibility, totals, all-items box, print button,
    // and the offer to replace the statement of replacedDate when there is one.
    void mirror(QTabWidget* pageControl, const StatementSheet& sheet,
                const QString& replacedDate) const;
    // Destroys a further sheet's widgets, button first and page last.
    void destroy();
};
