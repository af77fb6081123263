/*
 * Feeds argument lists to parseCommandLine and compares a one-line description of each result with
 * the expected text, then checks that helpText matches a fixed help message byte for byte.
 * described turns each kind of run into its mode word, the fields that mode uses and the files
 * joined with "|". For bad usage it gives the first line of the error text instead, so one table
 * covers successful parses and refusals alike. As QTEST_APPLESS_MAIN shows, parsing needs no
 * application object.
 */
#include "app/CommandLine.h"

#include <QTest>

namespace {

// What a parse asked for, in one line, for the table.
QString described(const CommandLine& line) {
    // Each case returns at once; only badUsage falls through to the error text after the switch.
    switch (line.run) {
    case Run::window:
        return u"window "_qs + line.files.join(u'|');
    case Run::json:
        return u"json "_qs + line.files.join(u'|');
    case Run::html:
        return u"html %1 list=%2 sort=%3 half=%4 "_qs.arg(line.html.out)
                   .arg(line.html.monthList)
                   .arg(line.html.sort)
                   .arg(line.html.halfWidth) +
               line.files.join(u'|');
    case Run::find:
        return u"find %1 "_qs.arg(line.query) + line.files.join(u'|');
    case Run::check:
        return u"check "_qs + line.files.join(u'|');
    case Run::exportTo:
        return u"export %1 %2 card=%3 expense=%4 "_qs.arg(int(line.exportRequest.format))
                   .arg(line.exportRequest.out, line.exportRequest.accounts.card,
                        line.exportRequest.accounts.expense) +
               line.exportRequest.files.join(u'|');
    case Run::chart:
        return u"chart %1 %2 svg=%3 by=%4 "_qs.arg(int(line.chart.kind))
                   .arg(line.chart.out)
                   .arg(line.chart.svg)
                   .arg(int(line.chart.by)) +
               line.chart.files.join(u'|');
    case Run::history:
        return u"history"_qs;
    case Run::historyForget:
        return u"forget "_qs + line.key;
    case Run::help:
        return u"help"_qs;
    case Run::version:
        return u"version"_qs;
    case Run::badUsage:
        break;
    }
    // The text up to the first newline; with none, indexOf gives -1 and left takes the whole text.
    return QString::fromLocal8Bit(line.errors.left(line.errors.indexOf('\n')));
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parses_data();
    void parses();
    void helpListsEveryOption();
};

void TestCommandLine::parses_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("parsed");

    // Every refusal below that has no message of its own expects this same first line.
    const QString usage = u"usage: quillmark --json [--] FILE..."_qs;
    QTest::newRow("nothing") << QStringList{} << u"window "_qs;
    QTest::newRow("files") << QStringList{"a.csv", "b.csv"} << u"window a.csv|b.csv"_qs;
    // Without a mode option, anything after the first file is kept as a file, even text that looks
    // like an option; the --json rows below refuse the same.
    QTest::newRow("an unknown option among files is a file")
        << QStringList{"a.csv", "--x"} << u"window a.csv|--x"_qs;
    // After --, a name beginning with a dash is a file, not an option.
    QTest::newRow("a file beginning with a dash")
        << QStringList{"--", "-a.csv"} << u"window -a.csv"_qs;
    QTest::newRow("json") << QStringList{"--json", "a.csv"} << u"json a.csv"_qs;
    QTest::newRow("json, files after double dash")
        << QStringList{"--json", "--", "--b.csv"} << u"json --b.csv"_qs;
    QTest::newRow("json without files") << QStringList{"--json"} << usage;
    QTest::newRow("json, option among files") << QStringList{"--json", "a.csv", "--x"} << usage;
    // --sort takes a signed value, here -2, and set flags print as 1.
    QTest::newRow("html with every option")
        << QStringList{"--html", "o.html", "--month-list", "--sort", "-2", "--half-width", "a.csv"}
        << u"html o.html list=1 sort=-2 half=1 a.csv"_qs;
    QTest::newRow("html, sort without its value")
        << QStringList{"--html", "o.html", "--sort"} << usage;
    // 13 is refused for the detail page and 6 once --month-list is given, so the accepted range
    // depends on which page is printed.
    QTest::newRow("html, sort beyond the columns")
        << QStringList{"--html", "o.html", "--sort", "13", "a.csv"} << usage;
    QTest::newRow("html, sort beyond the month list's columns")
        << QStringList{"--html", "o.html", "--month-list", "--sort", "6", "a.csv"} << usage;
    QTest::newRow("html, sort not a number")
        << QStringList{"--html", "o.html", "--sort", "x", "a.csv"} << usage;
    // Options belong to one mode: --by is a chart option and is refused after --html.
    QTest::newRow("html, an option of another run")
        << QStringList{"--html", "o.html", "--by", "user", "a.csv"} << usage;
    QTest::newRow("html without its page") << QStringList{"--html", "--", "a.csv"} << usage;
    // The word after --find is the query even when it begins with dashes.
    QTest::newRow("find") << QStringList{"--find", "--x", "--", "a.csv"} << u"find --x a.csv"_qs;
    QTest::newRow("find without files") << QStringList{"--find", "x"} << usage;
    QTest::newRow("check") << QStringList{"--check", "--", "-a.csv", "b.csv"}
                           << u"check -a.csv|b.csv"_qs;
    QTest::newRow("check without files") << QStringList{"--check"} << usage;
    // The format prints as its enum value, 1 here for beancount and 2 below for ofx; with no
    // --account-card the card account is Liabilities:JCB.
    QTest::newRow("export")
        << QStringList{"--export",          "beancount",     "out.bean",
                       "--account-expense", "Expenses:Food", "a.csv"}
        << u"export 1 out.bean card=Liabilities:JCB expense=Expenses:Food a.csv"_qs;
    QTest::newRow("export, no such format")
        << QStringList{"--export", "csv", "out", "a.csv"} << usage;
    // The parse keeps the expense account for ofx as well.
    QTest::newRow("export to OFX, whose expense account is never written")
        << QStringList{"--export", "ofx", "out.ofx", "--account-expense", "支出:食費", "a.csv"}
        << u"export 2 out.ofx card=Liabilities:JCB expense=支出:食費 a.csv"_qs;
    QTest::newRow("export without its file") << QStringList{"--export", "ofx", "a.csv"} << usage;
    // An account name hledger cannot take is refused at parse time with its reason, not with the
    // usage line.
    QTest::newRow("export, an account the format refuses")
        << QStringList{"--export", "hledger", "out", "--account-card", "Liabilities:JCB;x", "a.csv"}
        << u"quillmark: account name \"Liabilities:JCB;x\": hledger and ledger take no account "
           u"name that is empty, begins or ends with a blank or a colon, begins with \"(\", \"[\", "
           u"\"*\" or \"!\", holds two blanks in a row, a blank other than the space (such as "
           u"U+3000), a tab or another control character, \";\" or \"::\", or is over 4,000 "
           u"bytes long"_qs;
    // The extension in capitals still sets svg=1; breakdown prints as 1 and by user as 2.
    QTest::newRow("chart by user as SVG")
        << QStringList{"--chart", "breakdown", "o.SVG", "--by", "user", "a.csv"}
        << u"chart 1 o.SVG svg=1 by=2 a.csv"_qs;
    QTest::newRow("chart of an unknown kind")
        << QStringList{"--chart", "pie", "o.png", "a.csv"} << usage;
    QTest::newRow("chart in an unknown format")
        << QStringList{"--chart", "monthly", "o.gif", "a.csv"} << usage;
    QTest::newRow("chart, by without its value")
        << QStringList{"--chart", "monthly", "o.png", "--by"} << usage;
    // A 64-character lower-case hex key, the length of a SHA-256 digest in hex; the upper-case
    // form is accepted and reported in lower case.
    const QString key = u"0123456789abcdef"_qs.repeated(4);
    QTest::newRow("history") << QStringList{"--history"} << u"history"_qs;
    QTest::newRow("history with a file") << QStringList{"--history", "a.csv"} << usage;
    QTest::newRow("forget, upper-case key")
        << QStringList{"--history-forget", key.toUpper()} << u"forget "_qs + key;
    // 63 characters, or 64 with a non-hex letter, are both usage errors.
    QTest::newRow("forget, a key too short")
        << QStringList{"--history-forget", key.left(63)} << usage;
    QTest::newRow("forget, no hex")
        << QStringList{"--history-forget", key.left(63) + u'g'} << usage;
    QTest::newRow("forget without a key") << QStringList{"--history-forget"} << usage;
    // Anything after --help is ignored.
    QTest::newRow("help") << QStringList{"--help", "ignored"} << u"help"_qs;
    QTest::newRow("version") << QStringList{"--version"} << u"version"_qs;
    QTest::newRow("unknown option")
        << QStringList{"-x", "a.csv"} << u"quillmark: unknown option -x"_qs;
    // An option that belongs to a mode, given with no mode, is reported as unknown, not with the
    // usage line.
    QTest::newRow("an option of a run, first")
        << QStringList{"--month-list", "a.csv"} << u"quillmark: unknown option --month-list"_qs;
}

void TestCommandLine::parses() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, parsed);
    QCOMPARE(described(parseCommandLine(arguments)), parsed);
}

// The whole help text is compared, so any change to an option or its wording must be repeated
// here.
void TestCommandLine::helpListsEveryOption() {
    QCOMPARE(
        helpText(),
        QByteArray(
            "usage: quillmark [--] [FILE...]\n"
            "       quillmark --json [--] FILE...\n"
            "       quillmark --html OUT [--month-list] [--sort K] [--half-width] [--] FILE...\n"
            "       quillmark --find QUERY [--] FILE...\n"
            "       quillmark --check [--] FILE...\n"
            "       quillmark --chart monthly|breakdown OUT.png|OUT.svg [--by "
            "merchant|category|user]\n"
            "                 [--] FILE...\n"
            "       quillmark --export hledger|beancount|ofx OUT [--account-card NAME]\n"
            "                 [--account-expense NAME] [--] FILE...\n"
            "       quillmark --history | --history-forget SHA256\n"
            "       quillmark --help | --version\n"
            "\n"
            "Reads JCB card statements (CSV files, code page 932) and shows them in a window, or\n"
            "without a window:\n"
            "  --json          print the statements read, with the messages a user would see, as "
            "JSON\n"
            "  --html OUT      write the print page of the statement read last to OUT\n"
            "    --month-list  the page of the month list instead of the month's details\n"
            "    --sort K      sorted by column K (from 1; negative: descending)\n"
            "    --half-width  full-width letters printed half-width\n"
            "  --find QUERY    print, as JSON, every line whose merchant or note holds QUERY, "
            "letter\n"
            "                  width, case and kana forms aside, with the count and the sums\n"
            "  --check         print, as JSON, what the checks find on the statements: charges "
            "billed\n"
            "                  twice, subscriptions, new merchants, unusual amounts, fees and use\n"
            "                  abroad, each with its reason\n"
            "  --chart KIND OUT  write the monthly chart, or the breakdown of the payment amounts "
            "of\n"
            "                  all the statements, as PNG (1200 x 700) or SVG\n"
            "    --by G        the breakdown by merchant (the default), category or user\n"
            "  --export FORMAT OUT  write the statements' lines to OUT as an hledger journal "
            "(ledger\n"
            "                  reads it too), a Beancount file or OFX, one transaction a line\n"
            "    --account-card NAME  the card's account (Liabilities:JCB unless given)\n"
            "    --account-expense NAME  the account of what was bought (Expenses:Unclassified "
            "unless\n"
            "                  given)\n"
            "  --history       print, as JSON, the statements the window's library keeps, newest\n"
            "                  payment date first\n"
            "  --history-forget SHA256  delete that statement and its ticks from the library (its\n"
            "                  sha256 in --history)\n"
            "  --help          print this help and exit\n"
            "  --version       print the version and exit\n"
            "  --              what follows are files, even when they begin with \"-\"\n"
            "\n"
            "Exit status: 0 every file was read, 1 a file was not (--history-forget: no such\n"
            "statement), 2 bad usage.\n"));
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
