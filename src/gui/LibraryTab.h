#pragma once

#include "library/LibraryList.h"

#include <QWidget>

class Dialogs;
class LibraryKeeper;
class OpenBatch;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class Shell;
class UndoSteps;

// The "履歴" tab: the statements the library keeps, to open again, find on disk or delete, and
// the switch that stops the keeping.
class LibraryTab : public QWidget {
    Q_OBJECT
public:
    // undo takes each deletion of selected statements as a step.
    LibraryTab(LibraryKeeper& keeper, OpenBatch& batch, UndoSteps& undo, Dialogs& dialogs,
               Shell& shell, QWidget* parent = nullptr);

    QTableView* list() const { return m_list; }
    LibraryList& months() { return m_months; }
    // Opens the selected statements from the bytes the library keeps of them.
    void openSelected();
    void showSelectedInFolder();
    void forgetSelected();
    void forgetAll();
    // Makes the selected version, replaced by a corrected statement, the one counted again.
    void makeSelectedCurrent();
    // Writes the selected statements for an accounting program.
    void exportSelected();

signals:
    // A statement is being opened: the window brings up its statements tab.
    void opening();
    // Something the status bar should say.
    void told(const QString& text);

private:
    std::vector<int> selectedRows() const;
    std::vector<int> allRows() const;
    // A question to delete these rows' statements, saying how many months and ticks go.
    QString deletionQuestion(const QString& text, const std::vector<int>& rows) const;
    void keepingToggled(bool keep);
    void showProblem(const QString& message);
    void followSelection();

    LibraryKeeper& m_keeper;
    OpenBatch& m_batch;
    UndoSteps& m_undo;
    Dialogs& m_dialogs;
    Shell& m_shell;
    LibraryList m_months;
    QLabel* m_problem = nullptr;
    QTableView* m_list = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_folder = nullptr;
    QPushButton* m_forget = nullptr;
    QPushButton* m_forgetAll = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_current = nullptr;
    QCheckBox* m_keep = nullptr;
};
