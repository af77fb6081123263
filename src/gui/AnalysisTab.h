#pragma once

#include "core/analysis/SearchResults.h"

#include <QWidget>

#include <memory>

class AnalysisIndex;
class LibraryWorkspace;
class Dialogs;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableView;
class ViewState;
class Workspace;
namespace AnalysisCharts {
class MonthlyChart;
}

// The "分析" tab: the monthly chart, the breakdown chart and the search across the loaded
// statements. It follows the statements as they are read, removed or moved, redrawing when shown.
class AnalysisTab : public QWidget {
    Q_OBJECT
public:
    // With the library's workspace, the scope "履歴の全明細" shows the library's statements.
    AnalysisTab(ViewState& view, AnalysisIndex& index, Dialogs& dialogs,
                LibraryWorkspace* libraryWorkspace = nullptr, QWidget* parent = nullptr);

    // The tab's widgets are made when it first shows; these are null before.
    QLineEdit* queryField() const { return m_query; }
    QTableView* resultList() const { return m_results; }
    QChartView* monthlyView() const { return m_monthlyView; }
    QLabel* sumsLabel() const { return m_sums; }
    // The search list shown: of the loaded statements, or of the library's.
    SearchResults& results();
    // The library changed: shown again when its scope is chosen.
    void libraryChanged();
    void exportResults();
    // The tab scrolls on a small window, which can be made as small as without the tab.
    QSize minimumSizeHint() const override { return {}; }

signals:
    // A bar of the monthly chart was clicked: bring up its statement.
    void statementChosen(int summaryRow);
    // A search line was double-clicked: bring up its sheet with that line selected.
    void lineChosen(int sheet, int line);
    // The library's statements are wanted in its workspace.
    void libraryWanted();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeContents();
    void makeCharts();
    QSize leastChartSize() const;
    void placeCharts();
    QWidget* makeBreakdownPanel();
    QWidget* makeSearchPanel();
    // The statements changed: search and draw again, now when the tab is shown, else once when
    // it next shows (a batch of many files is searched and drawn once).
    void followStatements();
    void refreshAll();
    // Now when the tab is shown; else everything is refreshed when it next shows.
    void redrawWhenShown(void (AnalysisTab::*redraw)());
    void redrawCharts();
    void redrawBreakdown();
    void searchChanged();
    void copySelectedLines();
    bool showsLibrary() const;
    void scopeChanged();
    void libraryFilled();

    ViewState& m_view;
    Workspace& m_workspace;
    AnalysisIndex& m_index;
    Dialogs& m_dialogs;
    SearchResults m_model;
    LibraryWorkspace* m_libraryWorkspace;
    std::unique_ptr<SearchResults> m_libraryModel;
    QChartView* m_monthlyView = nullptr;
    AnalysisCharts::MonthlyChart* m_monthly = nullptr;
    QChartView* m_breakdownView = nullptr;
    QComboBox* m_scope = nullptr;
    QComboBox* m_by = nullptr;
    QLineEdit* m_query = nullptr;
    QTableView* m_results = nullptr;
    QLabel* m_sums = nullptr;
    QPushButton* m_export = nullptr;
    QSplitter* m_panes = nullptr;
    QSplitter* m_charts = nullptr;
    // Something changed while the tab was hidden.
    bool m_stale = true;
    bool m_libraryStale = false;
};
