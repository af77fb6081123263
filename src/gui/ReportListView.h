#pragma once

#include <QTableView>

#include <vector>

class ReportList;
class ReportListHeader;
struct DisplayOptions;

// A report-style list on a ReportList: whole-row selection, read-only, column widths kept in
// the model so that they can be copied, fitted and saved, and the selection kept in step with
// the model's. The keyboard works it as the mouse does: the arrows, Page Up/Down, Home and End
// move the current line, Space clicks it (or asks to tick the lines when several are selected),
// Ctrl+A selects every line, Ctrl+C copies the selected lines, and Shift+F10 or the menu key
// opens the context menu at the current line.
class ReportListView : public QTableView {
    Q_OBJECT
public:
    explicit ReportListView(QWidget* parent = nullptr);

    void setReportList(ReportList* list, const DisplayOptions& options);
    ReportList* reportList() const { return m_list; }

    void selectOnlyRow(int row);
    // The rows selected alone, the first of them current and in view.
    void selectOnlyRows(const std::vector<int>& rows);
    // The rows the view shows selected, in list order.
    std::vector<int> selectedRowNumbers() const;
    // The width a header section needs to show caption whole with a sort mark beside it.
    int headerWidthFor(const QString& caption) const;
    // A list whose line is chosen by moving to it: the keys that move the current line, and
    // Return, click it.
    void setClickOnMove(bool click) { m_clickOnMove = click; }
    // Captions too long for their columns go on over up to lines lines instead of being cut.
    void allowCaptionLines(int lines);
    int headerHeightFor(int captionLines) const;

signals:
    void columnClicked(int column);
    void rowClicked();
    // The user changed the selection.
    void selectionEdited();
    // Space with several lines selected.
    void tickSelectionRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void clickCurrentRow();
    void copySelectedRows() const;
    void applyWidths();
    void followModelSelection();

    ReportList* m_list = nullptr;
    ReportListHeader* m_header = nullptr;
    bool m_clickOnMove = false;
    bool m_applyingWidths = false;
    bool m_followingModel = false;
};
