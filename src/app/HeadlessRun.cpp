#include "app/HeadlessRun.h"

#include "platform/Dialogs.h"
#include "shellhelp/ShortcutTarget.h"
#include "statement/OpenBatch.h"
#include "statement/StatementJson.h"
#include "statement/Workspace.h"

namespace {

const QString jsonOption = QStringLiteral("--json");
const QByteArray usage = "usage: quillmark --json [--] FILE...\n";

// Keeps what the user would have been shown, for the report of the file being read.
class MessageLog : public Dialogs {
public:
    void showMessage(const QString& text) override { m_messages.append(text); }
    bool askYesNo(const QString& text) override {
        m_messages.append(text);
        return true;
    }
    void showError(const QString& text) override { m_messages.append(text); }
    QStringList chooseCsvFiles(const QString&, const QString&) override { return {}; }
    QStringList take() { return std::exchange(m_messages, {}); }

private:
    QStringList m_messages;
};

} // namespace

bool isHeadlessRequest(const QStringList& arguments) {
    return !arguments.isEmpty() && arguments.first() == jsonOption;
}

HeadlessResult runHeadless(const QStringList& arguments, ProcessExit& exit,
                           const OutputSink& output) {
    QStringList files = arguments.mid(1);
    if (!files.isEmpty() && files.first() == QStringLiteral("--"))
        files.removeFirst();
    else if (std::any_of(files.cbegin(), files.cend(),
                         [](const QString& file) { return file.startsWith(u"--"); }))
        return {2, usage};
    if (files.isEmpty())
        return {2, usage};

    Workspace workspace;
    MessageLog log;
    StatementJson report;
    OpenBatch batch(workspace, log, exit, shortcutTarget);
    batch.openCommandLine(
        files, true, [&](const OpenedFile& file) { report.addFile(workspace, file, log.take()); });
    report.write(workspace, output);
    return {report.allLoaded() ? 0 : 1, {}};
}
