#include "app/HeadlessRun.h"

#include "core/analysis/AnalysisIndex.h"
#include "core/analysis/FindJson.h"

#include "core/opening/OpenBatch.h"
#include "core/print/PrintView.h"
#include "core/sheets/Columns.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/Workspace.h"
#include "core/shortcut/ShortcutTarget.h"
#include "core/statement/StatementJson.h"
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
const QByteArray usage = "usage: quillmark --json [--] FILE...\n"
                         "       quillmark --html OUT [--month-list] [--sort K] [--half-width] "
                         "[--] FILE...\n"
                         "       quillmark --find QUERY [--] FILE...\n"
                         "       quillmark --chart monthly|breakdown OUT.png|OUT.svg "
                         "[--by merchant|category|user] [--] FILE...\n";
const QByteArray help =
    "usage: quillmark [--] [FILE...]\n"
    "       quillmark --json [--] FILE...\n"
    "       quillmark --html OUT [--month-list] [--sort K] [--half-width] [--] FILE...\n"
    "       quillmark --find QUERY [--] FILE...\n"
    "       quillmark --chart monthly|breakdown OUT.png|OUT.svg [--by merchant|category|user]\n"
    "                 [--] FILE...\n"
    "       quillmark --help | --version\n"
    "\n"
    "Reads JCB card statements (CSV files, code page 932) and shows them in a window, or\n"
    "without a window:\n"
    "  --json          print the statements read, with the messages a user would see, as JSON\n"
    "  --html OUT      write the print page of the statement read last to OUT\n"
    "    --month-list  the page of the month list instead of the month's details\n"
    "    --sort K      sorted by column K (from 1; negative: descending)\n"
    "    --half-width  full-width letters printed half-width\n"
    "  --find QUERY    print, as JSON, every line whose merchant or note holds QUERY, letter\n"
    "                  width, case and kana forms aside, with the count and the sums\n"
    "  --chart KIND OUT  write the monthly chart, or the breakdown of the use amounts of all\n"
    "                  the statements, as PNG (1200 x 700) or SVG\n"
    "    --by G        the breakdown by merchant (the default), category or user\n"
    "  --help          print this help and exit\n"
    "  --version       print the version and exit\n"
    "  --              what follows are files, even when they begin with \"-\"\n"
    "\n"
    "Exit status: 0 every file was read, 1 a file was not, 2 bad usage.\n";

// Keeps what the user would have been shown, for the report of the file being read.
class MessageLog : public Dialogs {
public:
    void showMessage(const QString& text) override { m_messages.append(text); }
    bool askYesNo(const QString& text) override {
        m_messages.append(text);
        return true;
    }
    Answer askYesNoCancel(const QString& text) override {
        m_messages.append(text);
        return Answer::Cancel;
    }
    void showError(const QString& text) override { m_messages.append(text); }
    QStringList chooseCsvFiles(const QString&, const QString&) override { return {}; }
    QStringList take() { return std::exchange(m_messages, {}); }
    // For standard error: one message after another.
    QByteArray takeAsLines() {
        QByteArray lines;
        for (const QString& message : take())
            lines += message.toUtf8() + '\n';
        return lines;
    }

private:
    QStringList m_messages;
};

// The files after the options; none when an unknown option stands among them.
std::optional<QStringList> filesFrom(QStringList arguments) {
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("--"))
        return arguments.mid(1);
    if (std::any_of(arguments.cbegin(), arguments.cend(),
                    [](const QString& file) { return file.startsWith(u"--"); }))
        return std::nullopt;
    return arguments;
}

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
        return {2, usage};
    Workspace workspace;
    MessageLog log;
    StatementJson report;
    OpenBatch batch(workspace, log, exit, shortcutTarget);
    batch.openCommandLine(
        *files, true, [&](const OpenedFile& file) { report.addFile(workspace, file, log.take()); });
    report.write(workspace, output);
    return {report.allLoaded() ? 0 : 1, {}};
}

HeadlessResult runFind(const QStringList& arguments, ProcessExit& exit, const OutputSink& output) {
    const std::optional<QStringList> files = filesFrom(arguments.mid(2));
    if (arguments.size() < 2 || !files || files->isEmpty())
        return {2, usage};
    const QString query = arguments[1];
    Workspace workspace;
    AnalysisIndex index(workspace);
    MessageLog log;
    bool allLoaded = true;
    OpenBatch batch(workspace, log, exit, shortcutTarget);
    batch.openCommandLine(*files, true,
                          [&](const OpenedFile& file) { allLoaded = allLoaded && file.loaded; });
    writeFindJson(query, workspace, index, output);
    return {allLoaded ? 0 : 1, log.takeAsLines()};
}

HeadlessResult runHtml(const QStringList& arguments, ProcessExit& exit) {
    const std::optional<HtmlRequest> request = parseHtml(arguments);
    if (!request)
        return {2, usage};
    Workspace workspace;
    MessageLog log;
    bool allLoaded = true;
    OpenBatch batch(workspace, log, exit, shortcutTarget);
    batch.openCommandLine(request->files, true,
                          [&](const OpenedFile& file) { allLoaded = allLoaded && file.loaded; });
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
        output(help);
        return {0, {}};
    }
    if (option == versionOption) {
        output("quillmark " QUILLMARK_VERSION_TEXT "\n");
        return {0, {}};
    }
    return {2, "quillmark: unknown option " + option.toLocal8Bit() +
                   "\nTry 'quillmark --help' for the options.\n"};
}
