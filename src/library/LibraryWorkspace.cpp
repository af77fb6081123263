/*
 * Rebuilds the library's own workspace and analysis index by passing each stored statement through
 * the ordinary StatementLoader. The new pair replaces the old one whole, and filled is emitted
 * only after the swap. Until then, anything using the old pair still sees a complete workspace.
 */
#include "library/LibraryWorkspace.h"

#include "core/opening/MessageLog.h"
#include "core/opening/StatementLoader.h"
#include "services/ProcessExit.h"

namespace {

class NoExit : public ProcessExit {
public:
    void exitNow(int) override {}
};

} // namespace

LibraryWorkspace::LibraryWorkspace()
    : m_workspace(std::make_unique<Workspace>()),
      m_index(std::make_unique<AnalysisIndex>(*m_workspace)) {}

LibraryWorkspace::~LibraryWorkspace() = default;

void LibraryWorkspace::fill(std::vector<StoredStatement> statements) {
    auto workspace = std::make_unique<Workspace>();
    auto index = std::make_unique<AnalysisIndex>(*workspace);
    // A statement the library kept was read before: nothing is told, nothing ends the program.
    MessageLog messages;
    NoExit exit;
    StatementLoader loader(*workspace, messages, exit);
    loader.allowRepeatedPayDates();
    for (StoredStatement& stored : statements) {
        const int sheet = workspace->prepareSheetFor(stored.path);
        if (loader.begin(stored.path, sheet, true))
            loader.finish(stored.path, sheet, std::move(stored.statement));
    }
    // The index is moved in before the workspace. The old index refers to the old workspace, so it
    // is destroyed while that workspace still exists.
    m_index = std::move(index);
    m_workspace = std::move(workspace);
    emit filled();
}
