#pragma once

#include "core/checks/FindingList.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include <memory>

class CheckKeeper;
class LibraryKeeper;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;
class UndoSteps;
class Workspace;

// The "点検" tab: what the checks found on the statements on tabs, or on every statement the
// library keeps, by kind, with the reason of each; a finding's lines are selected in their
// sheets, and a finding the user calls fine ("問題なし") leaves the list, for good when the
// library keeps its statements.
class CheckTab : public QWidget {
    Q_OBJECT
public:
    // undo takes each finding called fine as a step.
    CheckTab(CheckKeeper& checks, LibraryKeeper& library, Workspace& workspace, UndoSteps& undo,
             QWidget* parent = nullptr);
    ~CheckTab() override;

    QTreeView* list() const { return m_list; }
    QComboBox* scope() const { return m_scope; }
    // The checks over the library's statements, while their scope is chosen.
    CheckKeeper& storedChecks() { return *m_storedChecks; }
    FindingList& findings() { return m_findings; }
    // Calls the selected findings fine.
    void dismissSelected();
    // The findings called fine that the library keeps, once it has opened.
    void loadDismissals();

signals:
    // A finding's lines, to select in their sheets; bringUp when the user asked to see them.
    void linesChosen(const std::vector<FoundLine>& lines, bool bringUp);
    void openCountChanged(int count);

private:
    void refresh();
    bool overLibrary() const;
    void scopeChanged();
    void libraryChanged();
    const std::vector<Finding>& shownFindings() const;
    // The window's sheet that shows a finding's statement; 0 when none does.
    int windowSheetOf(int sheet) const;
    const Finding* selectedFinding() const;
    QString statementName(int sheet, bool byKey) const;
    bool dismissed(const Finding& finding) const;
    void chooseLines(bool bringUp);

    CheckKeeper& m_checks;
    LibraryKeeper& m_library;
    Workspace& m_workspace;
    UndoSteps& m_undo;
    FindingList m_findings;
    std::unique_ptr<CheckKeeper> m_storedChecks;
    // The library's statements as checked, by their number in the checks, from 1.
    struct Stored {
        QString path;
        QString caption;
        QByteArray key;
    };
    std::vector<Stored> m_stored;
    std::vector<Stored> m_storedChecking; // handed to the checks, their findings not back yet
    QHash<int, QByteArray> m_keyOfSheet;
    QSet<QString> m_dismissed;
    QComboBox* m_scope = nullptr;
    QLabel* m_empty = nullptr;
    QLabel* m_reason = nullptr; // the chosen finding's sentence whole
    QTreeView* m_list = nullptr;
    QPushButton* m_show = nullptr;
    QPushButton* m_dismiss = nullptr;
};
