#pragma once

#include "core/analysis/AnalysisIndex.h"
#include "core/opening/OpenBatch.h"
#include "core/print/PrintPage.h"
#include "core/session/CloseProcedure.h"
#include "core/settings/WindowPlacement.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/Workspace.h"
#include "core/shortcut/ShortcutRegistration.h"
#include "gui/StatementSheetPage.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class Clock;
class Dialogs;
class Environment;
class ProcessExit;
class AnalysisTab;
class BatchProgress;
class QLabel;
class SettingsTab;
class Shell;
class StatementMenu;
class TForm2;
class TForm3;

namespace Ui {
class TCsvViewerForm;
}

struct FormServices {
    Dialogs& dialogs;
    ProcessExit& exit;
    Clock& clock;
    Environment& environment;
    Shell& shell;
};

// The main window: the summary list above one sheet per statement, the clock and the status.
class TCsvViewerForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the whole creation: files named in arguments are read before the window shows, or
    // taken from prefetched when they were read meanwhile.
    TCsvViewerForm(const FormServices& services, const QStringList& arguments,
                   std::shared_ptr<StatementPrefetch> prefetched = {}, QWidget* parent = nullptr);
    ~TCsvViewerForm() override;

    // Height of the summary list's panel as designed.
    static constexpr int designedSummaryHeight = 105;

    Workspace& workspace() { return m_workspace; }
    // Files dropped or chosen are still being read.
    bool batchRunning() const { return m_batch.running(); }
    const QString& tempHtmlFileName1() const { return TempHtmlFileName1; }
    const QString& tempIconFileName1() const { return TempIconFileName1; }

    // The desktop session is ending: close at once, without the question.
    void endSession();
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
    void setUpStatusBar();
    void applyTexts();
    void bindWorkspace();
    void bindDetailList(int number);
    void bindPopupMenu();
    // The lists and tabs, routed to the view commands.
    void ListView0ColumnClick(int column);
    void ListView0Click();
    void ListView1ColumnClick(int sheet, int column);
    void ListView1Click(int sheet);
    void cbAllItem1Click(bool checked);
    void PageControl1Change();
    // The analysis tab asks to bring up a statement, or one line of it.
    void showSummaryRowStatement(int summaryRow);
    void showStatementLine(int sheet, int line);
    // The launcher buttons of the settings tab, each for its folder.
    void ButtonGroup1ItemsClick(LauncherPlace place);
    void PopupMenu1Popup();
    // Fits the columns of the summary list when the context menu was last opened there, else
    // those of the active sheet's list.
    void fitColumnWidths();
    void pmWidthAdjust1Click();
    void scrollPopupListTo(bool last);
    void pmCalc1Click();
    void pmSelectColumn1Click();
    int sheetNumberOf(const QWidget* page) const;
    // The settings file: read once while the window is made, written once when it closes.
    QString settingsPath() const;
    void loadSettings();
    void saveSettings(SettingsSave save);
    void setOpenDialogFolder();
    // A failure of the desktop's shell that nothing else handles is shown as an error.
    template <typename Action> void reportingShellErrors(const Action& action);
    // The client widths of the summary list and of a detail list in the window's present size.
    std::pair<int, int> listClientWidths() const;
    void applyDisplayOptions();
    void tsHelp1Resize();
    void formTempFileNames();
    void destroyRuntimeSheets();

    std::unique_ptr<Ui::TCsvViewerForm> ui;
    FormServices m_services;
    Workspace m_workspace;
    // Indexes each statement as it is read, the ones read before the window shows too.
    AnalysisIndex m_analysis{m_workspace};
    OpenBatch m_batch;
    ViewCommands m_commands{m_workspace};
    // Indexed by sheet number - 1.
    std::vector<StatementSheetPage> m_pages;
    QTimer Timer1;
    SettingsTab* m_settingsTab = nullptr;
    AnalysisTab* m_analysisTab = nullptr;
    ShortcutRegistration m_shortcuts;
    StatementMenu* PopupMenu1 = nullptr;
    QWidget* m_popupComponent = nullptr;
    bool m_popupOnSummary = false;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    QLabel* m_statusPanel0 = nullptr;
    QLabel* m_statusPanel1 = nullptr;
    BatchProgress* m_batchProgress = nullptr;
    // The stored placement; the flags, show command and maximized position go back as read.
    WindowPlacement m_placement;
    QString TempHtmlFileName1;
    QString TempIconFileName1;
    QString m_tempPageFolder; // holds the page and the icon
    bool m_windowShowing = false;
    bool m_askingToClose = false;
    bool m_sessionEnding = false;
    bool m_closed = false;
};
