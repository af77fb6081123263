/*
 * Turns the program's arguments into a CommandLine, and builds the --help text, from one table of
 * options. parseCommandLine looks only at the first argument: a non-option or "--" means the
 * window and its files, while a table entry that starts a run picks the run, and parseRun hands
 * the rest to that run's parser. The per-run parsers take the run's own options through
 * takeRunOptions and then the files through filesFrom. Any refusal turns the run into
 * Run::badUsage, with the usage lines of the file-reading runs as its error text; an export's
 * account names are checked only after its parse succeeds.
 */
#include "app/CommandLine.h"

#include "core/reports/ExportWriters.h"
#include "core/statement/RecordLayout.h"

#include <QLatin1StringView>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// Where an option may stand: first, naming the run; after the first, as an option of the run
// above it in the table; or anywhere.
enum class Place { run, ofRun, anywhere };

// Every option, in the order --help lists them.
struct Option {
    QLatin1StringView name;
    // For a Place::run entry, the run it starts; for a Place::ofRun entry, the run it belongs to,
    // which takeRunOptions matches against.
    Run run;
    Place place;
    const char* value; // the name of its value in the help, or none
    const char* usage; // how a run is written after the program's name, when it has a line
    const char* help;
};

// optionNamed returns the first exact match. Each ofRun entry is listed after its run so that
// --help prints it indented under that run. "--" is Place::anywhere, so it never starts a run and
// it ends takeRunOptions.
constexpr Option options[] = {
    {QLatin1StringView("--json"), Run::json, Place::run, nullptr, "--json [--] FILE...",
     "print the statements read, with the messages a user would see, as JSON"},
    {QLatin1StringView("--html"), Run::html, Place::run, "OUT",
     "--html OUT [--month-list] [--sort K] [--half-width] [--] FILE...",
     "write the print page of the statement read last to OUT"},
    {QLatin1StringView("--month-list"), Run::html, Place::ofRun, nullptr, nullptr,
     "the page of the month list instead of the month's details"},
    {QLatin1StringView("--sort"), Run::html, Place::ofRun, "K", nullptr,
     "sorted by column K (from 1; negative: descending)"},
    {QLatin1StringView("--half-width"), Run::html, Place::ofRun, nullptr, nullptr,
     "full-width letters printed half-width"},
    {QLatin1StringView("--find"), Run::find, Place::run, "QUERY", "--find QUERY [--] FILE...",
     "print, as JSON, every line whose merchant or note holds QUERY, letter width, case and "
     "kana forms aside, with the count and the sums"},
    {QLatin1StringView("--check"), Run::check, Place::run, nullptr, "--check [--] FILE...",
     "print, as JSON, what the checks find on the statements: charges billed twice, "
     "subscriptions, new merchants, unusual amounts, fees and use abroad, each with its reason"},
    {QLatin1StringView("--chart"), Run::chart, Place::run, "KIND OUT",
     "--chart monthly|breakdown OUT.png|OUT.svg [--by merchant|category|user] [--] FILE...",
     "write the monthly chart, or the breakdown of the payment amounts of all the statements, as "
     "PNG (1200 x 700) or SVG"},
    {QLatin1StringView("--by"), Run::chart, Place::ofRun, "G", nullptr,
     "the breakdown by merchant (the default), category or user"},
    {QLatin1StringView("--export"), Run::exportTo, Place::run, "FORMAT OUT",
     "--export hledger|beancount|ofx OUT [--account-card NAME] [--account-expense NAME] [--] "
     "FILE...",
     "write the statements' lines to OUT as an hledger journal (ledger reads it too), a "
     "Beancount file or OFX, one transaction a line"},
    {QLatin1StringView("--account-card"), Run::exportTo, Place::ofRun, "NAME", nullptr,
     "the card's account (Liabilities:JCB unless given)"},
    {QLatin1StringView("--account-expense"), Run::exportTo, Place::ofRun, "NAME", nullptr,
     "the account of what was bought (Expenses:Unclassified unless given)"},
    {QLatin1StringView("--history"), Run::history, Place::run, nullptr,
     "--history | --history-forget SHA256",
     "print, as JSON, the statements the window's library keeps, newest payment date first"},
    {QLatin1StringView("--history-forget"), Run::historyForget, Place::run, "SHA256", nullptr,
     "delete that statement and its ticks from the library (its sha256 in --history)"},
    {QLatin1StringView("--help"), Run::help, Place::run, nullptr, "--help | --version",
     "print this help and exit"},
    {QLatin1StringView("--version"), Run::version, Place::run, nullptr, nullptr,
     "print the version and exit"},
    {QLatin1StringView("--"), Run::window, Place::anywhere, nullptr, nullptr,
     "what follows are files, even when they begin with \"-\""},
};

// Heads the usage lines that helpText prints; usageError leaves it out.
constexpr const char* windowUsage = "[--] [FILE...]";
// Help text is wrapped before a line would pass 88 characters, and continuation lines start at
// column 18.
constexpr qsizetype helpWidth = 88;
constexpr qsizetype helpColumn = 18;

bool startsRun(const Option& option) {
    return option.place == Place::run;
}

// Only these runs take FILE arguments, and so only their usage lines appear in a bad-usage
// message.
bool readsFiles(Run run) {
    return run == Run::json || run == Run::html || run == Run::find || run == Run::check ||
           run == Run::chart || run == Run::exportTo;
}

// A linear, case-sensitive search; nullptr for anything not in the table, such as "-x".
const Option* optionNamed(QStringView name) {
    const auto found = std::find_if(std::begin(options), std::end(options),
                                    [&](const Option& option) { return option.name == name; });
    return found == std::end(options) ? nullptr : found;
}

// The usage lines of the runs that read files; with width, as --help shows them, a line too
// long broken under the first word after the program's name.
QByteArray usageLines(bool withWindowAndHelp, qsizetype width) {
    // The runs come in table order, after the window's line when it is asked for.
    QList<QByteArray> runs;
    if (withWindowAndHelp)
        runs.append(windowUsage);
    for (const Option& option : options) {
        if (option.usage && (withWindowAndHelp || readsFiles(option.run)))
            runs.append(option.usage);
    }
    QByteArray text;
    const QByteArray program = "quillmark ";
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // "usage: " and "quillmark " are 7 and 10 characters, so a broken line resumes under the
        // first word, 17 spaces in.
        const QByteArray lead = i == 0 ? "usage: " : "       ";
        QByteArray line = lead + program;
        for (const QByteArray& word : runs[i].split(' ')) {
            // A break happens only once the line holds a word past the prefix, so a single word
            // longer than the width stays on its line rather than leaving an empty one.
            if (line.size() > lead.size() + program.size() &&
                line.size() + 1 + word.size() > width) {
                text += line + '\n';
                line = QByteArray(lead.size() + program.size(), ' ') + word;
            } else {
                // The prefix already ends in a space, so the first word is added without another.
                line += (line.endsWith(' ') ? "" : " ") + word;
            }
        }
        text += line + '\n';
    }
    return text;
}

// "  --name VALUE    text", the text wrapped to the width under its own column.
QByteArray helpLine(const Option& option) {
    // Options of a run are indented by 4 and options that start a run by 2, which nests them in
    // the help.
    QByteArray name = QByteArray(option.place == Place::ofRun ? 4 : 2, ' ') +
                      QByteArray(option.name.data(), option.name.size());
    if (option.value)
        name += QByteArray(" ") + option.value;
    // leftJustified pads to 16 without cutting, so "  --html OUT" (12 characters) becomes 16 plus
    // two spaces, and the text starts at column 18. A longer name pushes its text further right.
    QByteArray line = name.leftJustified(helpColumn - 2) + "  ";
    QByteArray text;
    bool first = true;
    for (const QByteArray& word : QByteArray(option.help).split(' ')) {
        // The first word always joins the name's line, however long it is.
        if (!first && line.size() + 1 + word.size() > helpWidth) {
            text += line + '\n';
            line = QByteArray(helpColumn, ' ') + word;
        } else {
            line += (first ? "" : " ") + word;
        }
        first = false;
    }
    return text + line + '\n';
}

QByteArray usageError() {
    // With an unbounded width, no usage line is ever broken.
    return usageLines(false, std::numeric_limits<qsizetype>::max());
}

// The files after the options; none when an option stands among them, unless after "--".
std::optional<QStringList> filesFrom(QStringList arguments) {
    // A leading "--" ends the options, so every argument after it is a file, even one beginning
    // with "--".
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("--"))
        return arguments.mid(1);
    // Without "--", an option after the files is refused: ["a.csv", "--sort", "2"] gives nullopt.
    // A single-dash name such as "-a.csv" still passes as a file.
    if (std::any_of(arguments.cbegin(), arguments.cend(),
                    [](const QString& file) { return file.startsWith(u"--"); }))
        return std::nullopt;
    return arguments;
}

// The options of a run from position next on, each with its value where it takes one, until the
// first argument that is none of them; false when an option lacks its value or is refused.
template <typename Take>
bool takeRunOptions(Run run, const QStringList& arguments, qsizetype& next, const Take& take) {
    // On return, next points at the first argument that is not an option of this run. Callers hand
    // the arguments from there to filesFrom, which refuses an option of another run, such as --by
    // in an --html run.
    for (; next < arguments.size(); ++next) {
        const Option* option = optionNamed(arguments[next]);
        if (!option || option->run != run || option->place != Place::ofRun)
            return true;
        QString value;
        if (option->value) {
            // An option whose value would be past the end is refused.
            if (next + 1 >= arguments.size())
                return false;
            // The value is taken as it stands, even when it begins with "--".
            value = arguments[++next];
        }
        if (!take(option->name, value))
            return false;
    }
    return true;
}

bool parseHtml(const QStringList& arguments, CommandLine& line) {
    // arguments[1] is OUT; it is refused when it looks like an option.
    if (arguments.size() < 2 || arguments[1].startsWith(u"--"))
        return false;
    HtmlRequest& request = line.html;
    request.out = arguments[1];
    qsizetype next = 2;
    const bool taken = takeRunOptions(Run::html, arguments, next,
                                      [&](QLatin1StringView name, const QString& value) {
                                          if (name == QLatin1StringView("--month-list")) {
                                              request.monthList = true;
                                          } else if (name == QLatin1StringView("--half-width")) {
                                              request.halfWidth = true;
                                          } else {
                                              // Only --sort is left among the html run's options.
                                              // A repeated --sort keeps its last value.
                                              bool number = false;
                                              // A value that is no number yields 0, and 0 is
                                              // refused.
                                              request.sort = value.toInt(&number);
                                              return number && request.sort != 0;
                                          }
                                          return true;
                                      });
    // The bound is checked after all options are taken, so --month-list may follow --sort. K = -3
    // passes only when the chosen page has at least 3 columns.
    if (!taken || std::abs(request.sort) >
                      (request.monthList ? int(SummaryColumns::count) : int(DetailColumns::count)))
        return false;
    const std::optional<QStringList> files = filesFrom(arguments.mid(next));
    if (!files || files->isEmpty())
        return false;
    line.files = *files;
    return true;
}

bool parseChart(const QStringList& arguments, CommandLine& line) {
    if (arguments.size() < 3)
        return false;
    ChartRequest& request = line.chart;
    // "monthly" leaves request.kind as it was; any other word is refused.
    if (arguments[1] == QStringLiteral("breakdown"))
        request.kind = ChartKind::breakdown;
    else if (arguments[1] != QStringLiteral("monthly"))
        return false;
    request.out = arguments[2];
    // The extension is matched without regard to case, so "OUT.SVG" is SVG and "OUT.jpg" is
    // refused.
    request.svg = request.out.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (!request.svg && !request.out.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return false;
    qsizetype next = 3;
    const bool taken =
        takeRunOptions(Run::chart, arguments, next, [&](QLatin1StringView, const QString& by) {
            if (by == QStringLiteral("category"))
                request.by = GroupBy::category;
            else if (by == QStringLiteral("user"))
                request.by = GroupBy::user;
            else
                return by == QStringLiteral("merchant");
            return true;
        });
    const std::optional<QStringList> files = filesFrom(arguments.mid(next));
    if (!taken || !files || files->isEmpty())
        return false;
    // The files go both to the line and to the chart request.
    line.files = request.files = *files;
    return true;
}

bool parseExport(const QStringList& arguments, CommandLine& line) {
    // arguments[1] is the format and arguments[2] is OUT; an OUT beginning with "--" is refused.
    if (arguments.size() < 3 || arguments[2].startsWith(u"--"))
        return false;
    ExportRequest& request = line.exportRequest;
    static const std::pair<QString, ExportFormat> formats[] = {
        {QStringLiteral("hledger"), ExportFormat::hledger},
        {QStringLiteral("beancount"), ExportFormat::beancount},
        {QStringLiteral("ofx"), ExportFormat::ofx}};
    const auto format =
        std::find_if(std::begin(formats), std::end(formats),
                     [&](const auto& known) { return known.first == arguments[1]; });
    if (format == std::end(formats))
        return false;
    request.format = format->second;
    request.out = arguments[2];
    qsizetype next = 3;
    const bool taken = takeRunOptions(Run::exportTo, arguments, next,
                                      [&](QLatin1StringView name, const QString& value) {
                                          // The else branch can only be --account-expense; an
                                          // empty value is stored as given.
                                          if (name == QLatin1StringView("--account-card"))
                                              request.accounts.card = value;
                                          else
                                              request.accounts.expense = value;
                                          return true;
                                      });
    const std::optional<QStringList> files = filesFrom(arguments.mid(next));
    if (!taken || !files || files->isEmpty())
        return false;
    // The export run reads its files from the request, not from line.files.
    request.files = *files;
    return true;
}

// Why the export's format refuses one of its account names; empty when it takes both.
QByteArray accountError(const ExportRequest& request) {
    const std::optional<QString> name = refusedAccountName(request.format, request.accounts);
    if (!name)
        return {};
    // The message names the refused account and the format's rule, in the local encoding.
    return "quillmark: account name \"" + name->toLocal8Bit() +
           "\": " + accountNameRule(request.format).toLocal8Bit() + '\n';
}

// Exactly 64 characters, digits or a to f. The caller lower-cases first, so upper-case hex is
// accepted.
bool isStatementKey(QStringView text) {
    return text.size() == 64 && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

bool parseRun(const QStringList& arguments, CommandLine& line) {
    switch (line.run) {
    case Run::html:
        return parseHtml(arguments, line);
    case Run::chart:
        return parseChart(arguments, line);
    case Run::exportTo:
        return parseExport(arguments, line);
    case Run::find:
        // The query is arguments[1] whatever it is, even "--" or text beginning with "-", so any
        // text can be searched.
        if (arguments.size() < 2)
            return false;
        line.query = arguments[1];
        // Files refused by filesFrom become an empty list, which fails the run.
        line.files = filesFrom(arguments.mid(2)).value_or(QStringList());
        return !line.files.isEmpty();
    case Run::json:
    case Run::check:
        line.files = filesFrom(arguments.mid(1)).value_or(QStringList());
        return !line.files.isEmpty();
    case Run::history:
        // --history takes nothing after it.
        return arguments.size() == 1;
    case Run::historyForget:
        // The key is stored lower-cased even when the run is refused.
        line.key = arguments.value(1).toLower();
        return arguments.size() == 2 && isStatementKey(line.key);
    default:
        // --help and --version accept whatever follows them. Run::window never reaches this
        // switch.
        return true;
    }
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    // value(0) gives an empty string when there are no arguments, which leads to the window with
    // no files.
    const QString first = arguments.value(0);
    // A lone "--" opens the window too; windowFiles then drops it.
    if (!first.startsWith(u'-') || first == QStringLiteral("--")) {
        line.files = windowFiles(arguments);
        return line;
    }
    const Option* option = optionNamed(first);
    // An option of a run standing first, such as --sort, is reported as unknown, as is any
    // single-dash argument.
    if (!option || !startsRun(*option)) {
        line.run = Run::badUsage;
        line.errors = "quillmark: unknown option " + first.toLocal8Bit() +
                      "\nTry 'quillmark --help' for the options.\n";
        return line;
    }
    line.run = option->run;
    if (!parseRun(arguments, line)) {
        line.run = Run::badUsage;
        line.errors = usageError();
    } else if (line.run == Run::exportTo) {
        line.errors = accountError(line.exportRequest);
        if (!line.errors.isEmpty())
            line.run = Run::badUsage;
    }
    return line;
}

QStringList windowFiles(const QStringList& arguments) {
    // "--" before the files lets a file's name begin with "-".
    return filesFrom(arguments).value_or(arguments);
}

QStringList programArguments(int argc, char** argv) {
    QStringList arguments;
    // Index 0, the program's own name, is skipped.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

QByteArray helpText() {
    // Unlike the error text, the help lists every usage line, including the window, --history,
    // --help and --version, wrapped at 88 columns.
    QByteArray text = usageLines(true, helpWidth) + '\n';
    text += "Reads JCB card statements (CSV files, code page 932) and shows them in a window, or\n"
            "without a window:\n";
    // Every table entry gets a line, in table order, including "--".
    for (const Option& option : options)
        text += helpLine(option);
    return text +
           "\nExit status: 0 every file was read, 1 a file was not (--history-forget: no such\n"
           "statement), 2 bad usage.\n";
}
