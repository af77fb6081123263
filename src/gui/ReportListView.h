#pragma once

#include <QTableView>

#include <functional>

class ReportList;
class ReportListHeader;
struct DisplayOptions;

// A report-style list on a ReportList: whole-row selection, read-only, column widths kept in
// the model so that they can be copied, fitted and saved, and the selection kept in step with
// the model's. The keyboard works it as the mouse does: the arrows, Page Up/Down, Home and End
// move the current line, Space clicks it, Ctrl+C copies the selected lines.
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
    // The list Tab and Shift+Tab go to; when it gives none, the window's own order holds.
    void setTabPartner(std::function<QWidget*()> partner) { m_tabPartner = std::move(partner); }

signals:
    void columnClicked(int column);
    void rowClicked();
    // The user changed the selection.
    void selectionEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;

private:
    void clickCurrentRow();
    void copySelectedRows() const;
    void applyWidths();
    void followModelSelection();

    ReportList* m_list = nullptr;
    ReportListHeader* m_header = nullptr;
    std::function<QWidget*()> m_tabPartner;
    bool m_applyingWidths = false;
    bool m_followingModel = false;
};
