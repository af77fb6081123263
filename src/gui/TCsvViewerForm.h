#pragma once

#include "core/checks/Finding.h"
#include "core/print/PrintPage.h"
#include "core/shortcut/ShortcutRegistration.h"
#include "gui/FormServices.h"
#include "gui/WindowLife.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class AnalysisTab;
class BatchProgress;
class ContextMenu;
class QLabel;
class SettingsTab;
class SheetPages;
class StatementPrefetch;
class ViewState;
class WindowSettings;
class Workspace;
struct WindowModel;

namespace Ui {
class TCsvViewerForm;
}

// The main window: the summary list above one sheet per statement, the clock and the status.
// Its handlers route each event to the part of the window, or the command, that does it.
class TCsvViewerForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the whole creation: files named in arguments are read before the window shows, or
    // taken from prefetched when they were read meanwhile. model outlives the window.
    TCsvViewerForm(WindowModel& model, const FormServices& services, const QStringList& arguments,
                   std::shared_ptr<StatementPrefetch> prefetched = {}, QWidget* parent = nullptr);
    ~TCsvViewerForm() override;

    Workspace& workspace();
    ViewState& view();
    // Files dropped or chosen are still being read.
    bool batchRunning() const;
    const QString& tempHtmlFileName1() const { return m_life.tempHtmlFileName(); }
    const QString& tempIconFileName1() const { return m_life.tempIconFileName(); }

    // The desktop session is ending: close at once, without the question.
    void endSession();
    // The display went away and the process is ending: what closing at the session's end saves
    // is saved, and the page files go, without a window to show anything in.
    void displayLost();
    void FormCloseQuery(bool& canClose);
    void Timer1Timer();
    void btnOpenFile1Click();
    // The print-view button of a sheet, and the menu's month-list and month-details items.
    void btnPrintView1Click(PrintDocument document);
    // Opens the context menu as a right click on widget would.
    void popupMenuOn(QWidget* widget, const QPoint& globalPosition);
    void pmShowCsv1Click();
    // "一覧から削除"; openedOnSummary when the menu was opened on the summary list.
    void pmDeleteItem1Click(bool openedOnSummary);
    // Files dropped on the window, as the desktop hands them over (text/uri-list).
    void WMDropFiles1(QByteArrayView uriList);

    bool FQueryEndSession = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate(const QStringList& arguments, std::shared_ptr<StatementPrefetch> prefetched);
    void setUpTabs();
    void setUpStatusBar();
    void applyTexts();
    void setUpAccess();
    void bindWorkspace();
    void bindSheetPages();
    void bindPopupMenu();
    void ListView0ColumnClick(int column);
    void ListView0Click();
    void ListView1ColumnClick(int sheet, int column);
    void ListView1Click(int sheet);
    void cbAllItem1Click(bool checked);
    void PageControl1Change();
    // The analysis tab asks to bring up a statement, or one line of it.
    void showSummaryRowStatement(int summaryRow);
    void showStatementLine(int sheet, int line);
    // The checks tab asks to select a finding's lines, and to bring them up.
    void showStatementLines(const std::vector<FoundLine>& lines, bool bringUp);
    // The launcher buttons of the settings tab, each for its folder.
    void ButtonGroup1ItemsClick(LauncherPlace place);
    void PopupMenu1Popup();
    void pmWidthAdjust1Click();
    void pmCalc1Click();
    void pmSelectColumn1Click();
    void applyDisplayOptions();
    void tsHelp1Resize();

    std::unique_ptr<Ui::TCsvViewerForm> ui;
    FormServices m_services;
    WindowModel& m_model;
    ShortcutRegistration m_shortcuts;
    WindowLife m_life{m_services};
    QTimer Timer1;
    SettingsTab* m_settingsTab = nullptr;
    AnalysisTab* m_analysisTab = nullptr;
    SheetPages* m_pages = nullptr;
    ContextMenu* m_menu = nullptr;
    std::unique_ptr<WindowSettings> m_settings;
    QLabel* m_statusPanel0 = nullptr;
    QLabel* m_statusPanel1 = nullptr;
    BatchProgress* m_batchProgress = nullptr;
    bool m_windowShowing = false;
};
