#include "core/checks/CheckKeeper.h"

#include "core/checks/CheckRules.h"
#include "core/runtime/BackgroundThreads.h"
#include "core/sheets/Workspace.h"
#include "core/statement/StatementReader.h"

#include <QCoreApplication>

CheckKeeper::CheckKeeper(Workspace* workspace, QObject* parent)
    : QObject(parent), m_workspace(workspace) {
    // One thread, so that the changes come in the order they were made.
    m_thread.setMaxThreadCount(1);
    if (workspace)
        connect(workspace, &Workspace::sheetChanged, this, &CheckKeeper::sheetChanged);
}

CheckKeeper::~CheckKeeper() {
    m_thread.clear();
    m_thread.waitForDone();
}

void CheckKeeper::keep(ShownStatement statement) {
    m_sheets.insert(statement.sheet);
    const StatementSheet& sheet = m_workspace->sheet(statement.sheet);
    change([statement = std::move(statement), caption = sheet.caption](CheckBook& book) {
        const Statement& read = *statement.read;
        book.remove(statement.sheet);
        book.add({statement.sheet, statement.path, caption, read.payDateText.value_or(QString())},
                 read.rows);
    });
}

void CheckKeeper::checkStored(std::vector<FileStatement> statements) {
    auto shared = std::make_shared<std::vector<FileStatement>>(std::move(statements));
    change([shared](CheckBook& book) {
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
    m_started = true;
    for (std::function<void(CheckBook&)>& work : std::exchange(m_beforeStart, {}))
        change(std::move(work));
}

void CheckKeeper::change(std::function<void(CheckBook&)> work) {
    if (!m_started) {
        m_beforeStart.push_back(std::move(work));
        return;
    }
    ++m_waiting;
    m_thread.start([this, work = std::move(work)] {
        // Checking the statements must not slow their sheets' showing.
        yieldToTheWindow();
        work(m_book);
        // The rules run once the changes waiting are all made.
        if (--m_waiting > 0)
            return;
        auto findings = std::make_shared<std::vector<Finding>>(runChecks(m_book));
        QMetaObject::invokeMethod(this, [this, findings] {
            m_findings = std::move(*findings);
            emit findingsChanged();
        });
    });
}

void CheckKeeper::waitUntilIdle() {
    m_thread.waitForDone();
    QCoreApplication::sendPostedEvents(this);
}
