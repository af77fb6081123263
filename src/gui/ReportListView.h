#pragma once

#include <QTableView>

class ReportList;
class ReportListHeader;
struct DisplayOptions;

// A report-style list on a ReportList: whole-row selection, read-only, column widths kept in
// the model so that they can be copied, fitted and saved, and the selection kept in step with
// the model's.
class ReportListView : public QTableView {
    Q_OBJECT
public:
    explicit ReportListView(QWidget* parent = nullptr);

    void setReportList(ReportList* list, const DisplayOptions& options);
    ReportList* reportList() const { return m_list; }

    void selectOnlyRow(int row);
    // The rows the view shows selected, in list order.
    std::vector<int> selectedRowNumbers() const;
    // The width a header section needs to show caption whole with a sort mark beside it.
    int headerWidthFor(const QString& caption) const;

signals:
    void columnClicked(int column);
    void rowClicked();
    // The user changed the selection.
    void selectionEdited();

private:
    void applyWidths();
    void followModelSelection();

    ReportList* m_list = nullptr;
    ReportListHeader* m_header = nullptr;
    bool m_applyingWidths = false;
    bool m_followingModel = false;
};
