/*
 * Keeps findings in step with the statements: keep, checkStored and sheetChanged each post a
 * change that the serial worker applies to m_book. Once the worker's queue drains after a change,
 * it runs every rule on the book and delivers the findings here, where they are stored and
 * findingsChanged is emitted.
 */
#include "core/checks/CheckKeeper.h"

#include "core/checks/CheckRules.h"
#include "core/sheets/Workspace.h"
#include "core/statement/StatementReader.h"

CheckKeeper::CheckKeeper(Workspace* workspace, QObject* parent)
    : QObject(parent), m_workspace(workspace) {
    if (workspace)
        connect(workspace, &Workspace::sheetChanged, this, &CheckKeeper::sheetChanged);
    // The rules run once the changes waiting are all made.
    m_worker.whenDrained([this] {
        // exchange clears the flag, so a drain without a change runs nothing, and changes queued
        // together give one run.
        if (!std::exchange(m_changed, false))
            return;
        m_worker.deliver(
            this,
            [this](std::vector<Finding> findings) {
                m_findings = std::move(findings);
                emit findingsChanged();
            },
            runChecks(m_book));
    });
}

CheckKeeper::~CheckKeeper() {
    // Queued changes are dropped so none runs against a keeper being destroyed.
    m_worker.dropQueued();
}

void CheckKeeper::keep(ShownStatement statement) {
    // Remembered on this thread, so sheetChanged can tell which sheets were handed over.
    m_sheets.insert(statement.sheet);
    const StatementSheet& sheet = m_workspace->sheet(statement.sheet);
    // The caption is read now, on this thread; the job only holds copies. Removing first lets a
    // sheet kept again replace its earlier statement.
    change([statement = std::move(statement), caption = sheet.caption](CheckBook& book) {
        const Statement& read = *statement.read;
        book.remove(statement.sheet);
        book.add({statement.sheet, statement.path, caption, read.payDateText.value_or(QString())},
                 read.rows);
    });
}

void CheckKeeper::checkStored(std::vector<FileStatement> statements) {
    // Shared, so copying the job does not copy the statements.
    auto shared = std::make_shared<std::vector<FileStatement>>(std::move(statements));
    change([shared](CheckBook& book) {
        // The whole book is replaced, its statements numbered as sheets from 1 in the order given.
        book = CheckBook();
        int sheet = 0;
        for (const FileStatement& stored : *shared) {
            book.add({++sheet, stored.path, fileNameWithoutExtension(stored.path),
                      stored.statement.payDateText.value_or(QString())},
                     stored.statement.rows);
        }
    });
}

void CheckKeeper::sheetChanged(int sheet) {
    // A statement taken off its tab leaves its sheet without a file.
    if (!m_sheets.count(sheet) || !m_workspace->sheet(sheet).hint.isEmpty())
        return;
    m_sheets.erase(sheet);
    change([sheet](CheckBook& book) { book.remove(sheet); });
}

void CheckKeeper::start() {
    m_worker.start();
}

void CheckKeeper::change(std::function<void(CheckBook&)> work) {
    m_worker.post([this, work = std::move(work)] {
        work(m_book);
        m_changed = true;
    });
}

void CheckKeeper::waitUntilIdle() {
    // Delivering at once makes the findings current when this returns.
    m_worker.waitUntilIdle();
    m_worker.deliverNow();
}
