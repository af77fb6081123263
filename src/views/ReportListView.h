#pragma once

#include <QTableView>

class ReportList;

// A report-style list on a ReportList: whole-row selection, read-only, column widths kept in
// the model so that they can be copied, fitted and saved.
class ReportListView : public QTableView {
    Q_OBJECT
public:
    explicit ReportListView(QWidget* parent = nullptr);

    void setReportList(ReportList* list);
    ReportList* reportList() const { return m_list; }

    void selectOnlyRow(int row);

private:
    void applyWidths();

    ReportList* m_list = nullptr;
    bool m_applyingWidths = false;
};
