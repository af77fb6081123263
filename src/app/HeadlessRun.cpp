/*
 * Runs the command line's requests that need no window: a JSON statement report, a search, a
 * check, an HTML page, help or version. Each run builds its own Workspace and ViewState, opens the
 * files into them, and writes its result through the output sink or to a file. It returns an exit
 * code together with the log's messages for standard error. The code is 0 when all went well, 1
 * when a file failed to load or the page was not written, and 2 for any other run.
 */
#include "app/HeadlessRun.h"

#include "core/analysis/AnalysisIndex.h"
#include "core/reports/CheckReport.h"
#include "core/reports/SearchReport.h"

#include "core/opening/MessageLog.h"
#include "core/opening/OpenBatch.h"
#include "core/print/PrintTexts.h"
#include "core/print/PrintView.h"
#include "core/reports/StatementReport.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/shortcut/ShortcutTarget.h"
#include "linux/SystemServices.h"
#include "services/Dialogs.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace {

// Header clicks that leave the list sorted as the state says: one click ascends, two descend.
void sortAsAsked(ViewState& view, bool monthList, int sort) {
    ViewCommands commands(view);
    // The sign of sort gives the direction and its size the 1-based column. For example, -3
    // selects column 2 and clicks it twice, leaving it descending.
    const int column = std::abs(sort) - 1;
    for (int click = 0; click < (sort > 0 ? 1 : 2); ++click) {
        if (monthList)
            commands.sortSummaryByColumn(column);
        else
            commands.sortDetailsByColumn(view.activeSheet(), column);
    }
}

HeadlessResult runJson(const QStringList& files, ProcessExit& exit, const OutputSink& output) {
    Workspace workspace;
    ViewState view(workspace);
    MessageLog log;
    StatementReport report;
    OpenBatch batch(view, log, exit, shortcutTarget);
    // Each opened file goes into the report with the messages logged while it opened, so problems
    // land in the JSON and the errors returned below stay empty.
    batch.openCommandLine(
        files, true, [&](const OpenedFile& file) { report.addFile(workspace, file, log.take()); });
    report.write(workspace, output);
    return {report.allLoaded() ? 0 : 1, {}};
}

HeadlessResult runFind(const QString& query, const QStringList& files, ProcessExit& exit,
                       const OutputSink& output) {
    Workspace workspace;
    ViewState view(workspace);
    // The index must exist before the files open, because it learns of each statement only from
    // the workspace's statementRead signal.
    AnalysisIndex index(workspace);
    MessageLog log;
    const bool allLoaded = openQuietly(view, log, exit, files);
    writeSearchReport(query, workspace, index, output);
    return {allLoaded ? 0 : 1, log.takeAsLines()};
}

HeadlessResult runCheck(const QStringList& files, ProcessExit& exit, const OutputSink& output) {
    Workspace workspace;
    ViewState view(workspace);
    MessageLog log;
    const bool allLoaded = openQuietly(view, log, exit, files);
    writeCheckReport(workspace, output);
    return {allLoaded ? 0 : 1, log.takeAsLines()};
}

HeadlessResult runHtml(const HtmlRequest& request, const QStringList& files, ProcessExit& exit) {
    Workspace workspace;
    ViewState view(workspace);
    MessageLog log;
    const bool allLoaded = openQuietly(view, log, exit, files);
    // The half-width option is set after opening but before the page is written, so the page is
    // rendered with it.
    DisplayOptions options = workspace.options();
    options.cbZentoHan1 = request.halfWidth;
    workspace.setOptions(options);
    // Sorting applies only when a sheet is active and a sort was asked for; 0 means the list stays
    // in read order.
    if (view.activeSheet() != 0 && request.sort != 0)
        sortAsAsked(view, request.monthList, request.sort);
    SystemClock clock;
    LinuxEnvironment environment;
    PrintView print(view, log, environment, clock);
    // The page's icon goes beside it, named like it; the page links to it by its full path.
    const QFileInfo page(request.out);
    const QString icon =
        page.absoluteDir().filePath(page.completeBaseName() + QStringLiteral(".ico"));
    const bool written =
        print.writePage(request.monthList ? PrintDocument::MonthList : PrintDocument::MonthDetails,
                        {request.out, icon}, false, nullptr);
    // The window's print button stays silent on an empty list; a script is told why.
    const int active = view.activeSheet();
    if (!written && !request.monthList && active != 0 && workspace.details(active).rows() == 0)
        log.showMessage(PrintTexts::noLinesToPrint.arg(fileNamePart(workspace.sheet(active).hint)));
    // A page that was not written fails the run even when every file loaded.
    return {allLoaded && written ? 0 : 1, log.takeAsLines()};
}

} // namespace

HeadlessResult runHeadless(const CommandLine& line, ProcessExit& exit, const OutputSink& output) {
    switch (line.run) {
    case Run::json:
        return runJson(line.files, exit, output);
    case Run::html:
        return runHtml(line.html, line.files, exit);
    case Run::find:
        return runFind(line.query, line.files, exit, output);
    case Run::check:
        return runCheck(line.files, exit, output);
    case Run::help:
        output(helpText());
        return {0, {}};
    case Run::version:
        output("quillmark " QUILLMARK_VERSION_TEXT "\n");
        return {0, {}};
    // Any other run exits with 2 and hands back the parser's errors for standard error.
    default:
        return {2, line.errors};
    }
}
