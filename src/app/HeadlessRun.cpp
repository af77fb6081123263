#include "app/HeadlessRun.h"

#include "core/analysis/AnalysisIndex.h"
#include "core/reports/SearchReport.h"

#include "core/help/UsageTexts.h"
#include "core/opening/CommandLineFiles.h"
#include "core/opening/MessageLog.h"
#include "core/opening/OpenBatch.h"
#include "core/print/PrintView.h"
#include "core/reports/StatementReport.h"
#include "core/sheets/Columns.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/Workspace.h"
#include "core/shortcut/ShortcutTarget.h"
#include "platform/Dialogs.h"
#include "platform/linux/SystemServices.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <optional>

namespace {

const QString jsonOption = QStringLiteral("--json");
const QString htmlOption = QStringLiteral("--html");
const QString findOption = QStringLiteral("--find");
const QString helpOption = QStringLiteral("--help");
const QString versionOption = QStringLiteral("--version");
struct HtmlRequest {
    QString out;
    bool monthList = false;
    int sort = 0;
    bool halfWidth = false;
    QStringList files;
};

std::optional<HtmlRequest> parseHtml(const QStringList& arguments) {
    HtmlRequest request;
    if (arguments.size() < 2 || arguments[1].startsWith(u"--"))
        return std::nullopt;
    request.out = arguments[1];
    int i = 2;
    for (; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (option == QStringLiteral("--month-list")) {
            request.monthList = true;
        } else if (option == QStringLiteral("--half-width")) {
            request.halfWidth = true;
        } else if (option == QStringLiteral("--sort") && i + 1 < arguments.size()) {
            bool number = false;
            request.sort = arguments[++i].toInt(&number);
            if (!number || request.sort == 0)
                return std::nullopt;
        } else {
            break;
        }
    }
    if (std::abs(request.sort) >
        (request.monthList ? int(SummaryColumns::count) : int(DetailColumns::count)))
        return std::nullopt;
    const std::optional<QStringList> files = filesFrom(arguments.mid(i));
    if (!files || files->isEmpty())
        return std::nullopt;
    request.files = *files;
    return request;
}

// Header clicks that leave the list sorted as the state says: one click ascends, two descend.
void sortAsAsked(Workspace& workspace, bool monthList, int sort) {
    ViewCommands commands(workspace);
    const int column = std::abs(sort) - 1;
    for (int click = 0; click < (sort > 0 ? 1 : 2); ++click) {
        if (monthList)
            commands.sortSummaryByColumn(column);
        else
            commands.sortDetailsByColumn(workspace.activeSheet(), column);
    }
}

HeadlessResult runJson(const QStringList& arguments, ProcessExit& exit, const OutputSink& output) {
    const std::optional<QStringList> files = filesFrom(arguments.mid(1));
    if (!files || files->isEmpty())
        return {2, UsageTexts::usage};
    Workspace workspace;
    MessageLog log;
    StatementReport report;
    OpenBatch batch(workspace, log, exit, shortcutTarget);
    batch.openCommandLine(
        *files, true, [&](const OpenedFile& file) { report.addFile(workspace, file, log.take()); });
    report.write(workspace, output);
    return {report.allLoaded() ? 0 : 1, {}};
}

HeadlessResult runFind(const QStringList& arguments, ProcessExit& exit, const OutputSink& output) {
    const std::optional<QStringList> files = filesFrom(arguments.mid(2));
    if (arguments.size() < 2 || !files || files->isEmpty())
        return {2, UsageTexts::usage};
    const QString query = arguments[1];
    Workspace workspace;
    AnalysisIndex index(workspace);
    MessageLog log;
    const bool allLoaded = openQuietly(workspace, log, exit, *files);
    writeSearchReport(query, workspace, index, output);
    return {allLoaded ? 0 : 1, log.takeAsLines()};
}

HeadlessResult runHtml(const QStringList& arguments, ProcessExit& exit) {
    const std::optional<HtmlRequest> request = parseHtml(arguments);
    if (!request)
        return {2, UsageTexts::usage};
    Workspace workspace;
    MessageLog log;
    const bool allLoaded = openQuietly(workspace, log, exit, request->files);
    DisplayOptions options = workspace.options();
    options.cbZentoHan1 = request->halfWidth;
    workspace.setOptions(options);
    if (workspace.activeSheet() != 0 && request->sort != 0)
        sortAsAsked(workspace, request->monthList, request->sort);
    SystemClock clock;
    LinuxEnvironment environment;
    PrintView print(workspace, log, environment, clock);
    // The page's icon goes beside it, named like it; the page links to it by its full path.
    const QFileInfo page(request->out);
    const QString icon =
        page.absoluteDir().filePath(page.completeBaseName() + QStringLiteral(".ico"));
    const bool written =
        print.writePage(request->monthList ? PrintDocument::MonthList : PrintDocument::MonthDetails,
                        {request->out, icon}, false, nullptr);
    return {allLoaded && written ? 0 : 1, log.takeAsLines()};
}

} // namespace

bool isHeadlessRequest(const QStringList& arguments) {
    // Any option but "--" is answered without a window, an unknown one with an error.
    return !arguments.isEmpty() && arguments.first().startsWith(u'-') &&
           arguments.first() != QStringLiteral("--");
}

HeadlessResult runHeadless(const QStringList& arguments, ProcessExit& exit,
                           const OutputSink& output) {
    const QString option = arguments.value(0);
    if (option == htmlOption)
        return runHtml(arguments, exit);
    if (option == jsonOption)
        return runJson(arguments, exit, output);
    if (option == findOption)
        return runFind(arguments, exit, output);
    if (option == helpOption) {
        output(UsageTexts::help);
        return {0, {}};
    }
    if (option == versionOption) {
        output("quillmark " QUILLMARK_VERSION_TEXT "\n");
        return {0, {}};
    }
    return {2, "quillmark: unknown option " + option.toLocal8Bit() +
                   "\nTry 'quillmark --help' for the options.\n"};
}
