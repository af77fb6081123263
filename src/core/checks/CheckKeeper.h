#pragma once

#include "core/checks/CheckBook.h"
#include "core/checks/Finding.h"
#include "core/opening/StatementKeeper.h"

#include "core/runtime/SerialWorker.h"

#include <QObject>

#include <functional>
#include <set>

class Workspace;

// The checks over the statements the window shows, or over those the library keeps: each
// statement's lines are prepared on a worker of its own (a shown statement from its rows as the
// window read them), and the rules run there once the statements of a batch are in; the findings
// come back to this thread.
class CheckKeeper : public QObject, public StatementKeeper {
    Q_OBJECT
public:
    // workspace: the window's, whose statements are handed to keep(); none for the library's.
    explicit CheckKeeper(Workspace* workspace, QObject* parent = nullptr);
    // Drops the changes not yet begun: findings no one will read.
    ~CheckKeeper() override;

    // Starts the checks: the window calls this after it first shows, so that its first drawing
    // has both cores. What was handed over before waits until then.
    void start();
    void keep(ShownStatement statement) override;
    // Checks these statements instead of what was checked before, statement i as sheet i + 1.
    void checkStored(std::vector<FileStatement> statements);
    // The findings of the statements on tabs, by kind, newest line first.
    const std::vector<Finding>& findings() const { return m_findings; }
    // Waits until the findings of every statement handed over have come back.
    void waitUntilIdle();

signals:
    void findingsChanged();

private:
    void change(std::function<void(CheckBook&)> work);
    void sheetChanged(int sheet);

    Workspace* m_workspace;
    std::set<int> m_sheets;
    std::vector<Finding> m_findings;
    // The worker's alone.
    CheckBook m_book;
    bool m_changed = false;
    // Last, so that it goes first: its queued jobs still find everything above.
    SerialWorker m_worker;
};
