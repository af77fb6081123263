#pragma once

#include "core/analysis/AnalysisIndex.h"
#include "core/sheets/Workspace.h"
#include "library/StoredStatement.h"

#include <QObject>

#include <memory>
#include <vector>

// Every statement the library keeps, loaded as the window loads files, for the analysis tab's
// scope over the whole history; apart from the statements on the window's tabs.
class LibraryWorkspace : public QObject {
    Q_OBJECT
public:
    LibraryWorkspace();
    ~LibraryWorkspace() override;

    // Valid until the next fill.
    Workspace& workspace() { return *m_workspace; }
    AnalysisIndex& index() { return *m_index; }
    // Replaces the statements held, oldest payment date first.
    void fill(std::vector<StoredStatement> statements);

signals:
    void filled();

private:
    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<AnalysisIndex> m_index;
};
