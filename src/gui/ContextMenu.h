#pragma once

#include "core/print/PrintPage.h"

#include <QObject>

#include <optional>
#include <vector>

class QMainWindow;
class QWidget;
class ReportListView;
class SheetPages;
class StatementMenu;
class TForm2;
class TForm3;
struct FormServices;
struct WindowModel;

// The context menu of the lists and the sheet area: which items it offers where it was opened,
// and the commands of its own (fitting widths, scrolling, choosing the printed columns, the
// calculator, the statement's source text).
class ContextMenu : public QObject {
    Q_OBJECT
public:
    // summary is the summary list, designList the design-time sheet's list.
    ContextMenu(QMainWindow& window, ReportListView* summary, ReportListView* designList,
                const SheetPages& pages, WindowModel& model, const FormServices& services);

    StatementMenu* menu() const { return m_menu; }
    // The dialogs of the source text and the printed columns, sized from the window as it is.
    void createDialogs();

    // The menu is about to open on widget.
    void setOpenedOn(QWidget* widget) { m_component = widget; }
    // Enables the items that apply where the menu was opened.
    void prepare();
    bool openedOnSummary() const;

    // Fits the columns of the summary list when the menu was last opened there, else those of
    // the active sheet's list.
    void fitColumnWidths();
    void scrollListTo(bool last);
    // Asks which columns to print; the page to print with them, none when cancelled.
    std::optional<PrintDocument> chooseColumnsToPrint();
    void openCalculator();
    void showSourceText();
    // Writes the month the menu was opened on (the summary's chosen row, or the sheet shown), or
    // every month on tabs when the summary has none chosen, for an accounting program.
    void exportStatements();
    // Writes every month on tabs, whichever is chosen.
    void exportEveryStatement();

private:
    void exportSheets(const std::vector<int>& sheets);

    QMainWindow& m_window;
    ReportListView* m_summary;
    ReportListView* m_designList;
    const SheetPages& m_pages;
    WindowModel& m_model;
    const FormServices& m_services;
    StatementMenu* m_menu;
    QWidget* m_component = nullptr;
    bool m_onSummary = false;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
};
