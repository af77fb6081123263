/*
 * Runs the built program with --export on generated statements and checks the files it writes with
 * the accounting programs themselves: hledger and ledger, bean-check and bean-query, and libofx's
 * ofxdump. statementOf builds a statement's header and detail lines from Line values and sums
 * their payments. initTestCase writes a year of such files once and keeps totals and lineCount,
 * which the balance and count tests compare against. Other tests write their own statements in
 * private temporary directories to cover refused payments and dates, texts cut to each reader's
 * limits, which output paths may be replaced, failed writes and file permissions.
 */
#include "support/FileMode.h"
#include "support/ProgramRun.h"
#include "support/StatementFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

using namespace StatementFixture;

namespace {

// One detail line: use is the amount used, written with thousands separators; sign is the
// cancellation mark and count an instalment's n/3.
struct Line {
    QString date;
    QString merchant;
    qint64 use;
    QString pay; // as written; empty for no payment
    QString kind = u"１回"_qs;
    QString count = {};
    QString sign = {};
    QString region = u"国内"_qs;
};

// English grouping gives comma thousands separators: 90000 becomes "90,000".
QString grouped(qint64 amount) {
    return QLocale(QLocale::English).toString(amount);
}

// A statement whose total is what its lines pay.
QStringList statementOf(const QString& payDate, const std::vector<Line>& lines) {
    qint64 total = 0;
    QStringList records;
    for (const Line& line : lines) {
        // Commas are removed before conversion, and an empty or unreadable payment adds 0, so a
        // cancelled line leaves the total unchanged.
        total += QString(line.pay).remove(u',').toLongLong();
        records << quoted({u"本人"_qs, u"ショッピング"_qs, line.date, line.merchant,
                           grouped(line.use), line.kind, line.count, line.sign, line.pay,
                           line.region, QString(), QString()});
    }
    // The header gives the same total for domestic use and 0 for abroad, whatever the lines'
    // region, and writes the payment date with a leading space inside its quotes.
    return QStringList{u",,\"今回のお支払日\",\" %1\""_qs.arg(payDate),
                       u",,\"今回のお支払金額合計(￥)\",\"%1\""_qs.arg(grouped(total)),
                       u",,\"うち国内ご利用金額合計(￥)\",\"%1\""_qs.arg(grouped(total)),
                       u",,\"うち海外ご利用金額合計(￥)\",\"0\""_qs,
                       u"\"【ご利用明細】\""_qs,
                       headingLine()} +
           records;
}

using Ran = ProgramRun;

Ran run(const QString& program, const QStringList& arguments) {
    return runProgram(program, arguments);
}

// The last amount in JPY on the line of an account in a balance report.
qint64 balanceOf(const QByteArray& report, const QString& account) {
    // Takes the first line whose trimmed text ends with the account name and reads the amount
    // before " JPY" on it; with no such line the balance is 0.
    for (const QString& line : QString::fromUtf8(report).split(u'\n')) {
        if (line.trimmed().endsWith(account)) {
            const QRegularExpressionMatch amount =
                QRegularExpression(u"(-?[\\d,]+) JPY"_qs).match(line);
            return amount.captured(1).remove(u',').toLongLong();
        }
    }
    return 0;
}

// What libofx finds wrong in a file it read: its warnings and errors, and any character it says
// it ignored that is no byte of a character beyond ASCII (those it passes on whole, though it
// notes each). Its note that it reads UTF-8 as single bytes comes with every UTF-8 file.
QStringList libofxComplaints(const QByteArray& err) {
    static const QRegularExpression ignored(u"non SGML character number (\\d+)"_qs);
    QStringList complaints;
    for (const QString& line : QString::fromUtf8(err).split(u'\n')) {
        const QRegularExpressionMatch character = ignored.match(line);
        // A character number below 0x80 is plain ASCII, so libofx ignoring it means lost text,
        // while higher numbers are bytes of UTF-8 characters.
        if ((character.hasMatch() && character.captured(1).toInt() < 0x80) ||
            ((line.startsWith(u"LibOFX WARNING"_qs) || line.startsWith(u"LibOFX ERROR"_qs)) &&
             !line.contains(u"cannot process an UTF-8"_qs)))
            complaints << line;
    }
    return complaints;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unread");
}

} // namespace

// --export as the program runs it, checked by the accounting programs themselves.
class TestExportRun : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QStringList files;
    qint64 totals = 0;
    int lineCount = 0;
    qint64 longTotal = 0;

    // Returns the output path when the run ends with 0 and an empty string otherwise, after
    // printing the program's error output, so callers only test for emptiness.
    QString exported(const QString& format, const QString& name) {
        const QString out = dir.filePath(name);
        const Ran ran =
            run(QUILLMARK_PROGRAM, QStringList{u"--export"_qs, format, out, u"--"_qs} + files);
        if (ran.status != 0)
            qWarning("%s", ran.err.constData());
        return ran.status == 0 ? out : QString();
    }

    // 7,000 lines, four pieces of transactions, written once.
    QString longStatement() {
        const QString path = dir.filePath(u"202501long.csv"_qs);
        // Both long-statement tests call this: the first call writes the file and adds to
        // longTotal, and later calls reuse the file and leave longTotal as it is.
        if (QFile::exists(path))
            return path;
        std::vector<Line> lines;
        // Amounts 1 to 7000 make longTotal 7000 × 7001 / 2 = 24,503,500.
        for (int n = 1; n <= 7000; ++n) {
            lines.push_back({u"2024/12/15"_qs, u"店%1"_qs.arg(n), n, grouped(n)});
            longTotal += n;
        }
        return writeStatement(dir.path(), u"202501long.csv"_qs,
                              statementOf(u"2025/01/10"_qs, lines));
    }

private slots:
    void initTestCase() {
        // A year: something bought each month, an instalment purchase over three months, a
        // purchase cancelled, a hotel abroad, the annual fee with a month-only date.
        for (int m = 1; m <= 12; ++m) {
            const QString used = u"2025/%1/"_qs.arg(m - 1, 2, 10, QLatin1Char('0'));
            const QString before = m == 1 ? u"2024/12/"_qs : used;
            std::vector<Line> lines{
                {before + u"03"_qs, u"スーパー(本店)"_qs, 2000 + m, grouped(2000 + m)}};
            if (m >= 3 && m <= 5)
                lines.push_back({u"2025/02/01"_qs, u"家電店 \"X\""_qs, 90000, u"30,000"_qs,
                                 u"分割"_qs, u"%1/3"_qs.arg(m - 2)});
            if (m == 6) {
                lines.push_back({u"2025/05/05"_qs, u"靴店; 本店"_qs, 6000, u"6,000"_qs});
                // The cancellation has no payment, only the 取消 sign, so it adds nothing to totals.
                lines.push_back({u"2025/05/05"_qs, u"靴店; 本店"_qs, 6000, QString(), u"１回"_qs,
                                 QString(), u"取消"_qs});
            }
            if (m == 9)
                lines.push_back({u"2025/08/20"_qs, u"HOTEL <PARIS> & SPA, A VERY LONG NAME"_qs,
                                 45000, u"45,000"_qs, u"１回"_qs, QString(), QString(),
                                 u"海外"_qs});
            if (m == 11)
                lines.push_back({u"2025/10"_qs, u"ＪＣＢ年会費"_qs, 1375, u"1,375"_qs});
            // Worked totals: the supermarket pays 2,001 to 2,012, 24,078 in all; the instalment 3
            // × 30,000; the shoes 6,000; the hotel 45,000; the fee 1,375. That gives totals of
            // 166,453 over a lineCount of 19.
            for (const Line& line : lines)
                totals += QString(line.pay).remove(u',').toLongLong();
            lineCount += int(lines.size());
            const QString payDate = u"2025/%1/10"_qs.arg(m, 2, 10, QLatin1Char('0'));
            files << writeStatement(dir.path(),
                                    u"2025%1meisai.csv"_qs.arg(m, 2, 10, QLatin1Char('0')),
                                    statementOf(payDate, lines));
        }
    }

    void hledgerAndLedgerBalance() {
        const QString journal = exported(u"hledger"_qs, u"year.journal"_qs);
        QVERIFY(!journal.isEmpty());
        for (const QString& program : {u"hledger"_qs, u"ledger"_qs}) {
            // Both programs must agree on the card balance, the negated sum of payments: -166,453.
            const Ran balance = run(program, {u"-f"_qs, journal, u"balance"_qs});
            QVERIFY2(balance.status == 0, balance.err.constData());
            QCOMPARE(balanceOf(balance.out, u"Liabilities:JCB"_qs), -totals);
        }
        const Ran count = run(u"hledger"_qs, {u"-f"_qs, journal, u"stats"_qs});
        // One transaction per detail line, 19 here.
        QVERIFY2(QRegularExpression(u"Transactions +: %1 "_qs.arg(lineCount))
                     .match(QString::fromUtf8(count.out))
                     .hasMatch(),
                 count.out.constData());
        // An instalment is paid on the payment date, with its use date in the note.
        const QString text = QString::fromUtf8([&] {
            QFile file(journal);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        QVERIFY(text.contains(u"2025-04-10 * (2) 家電店 \"X\"\n"));
        QVERIFY(text.contains(u"    ; usedate: 2025/02/01\n    ; instalment: 分割 2/3\n"));
        QVERIFY(text.contains(u"    ; nopayment: 今回のお支払いなし（取消）\n"));
        // The fee's use date gives only a month, so its transaction takes November's payment date.
        QVERIFY(text.contains(u"2025-11-10 * (2) ＪＣＢ年会費\n"));
        // A one-time purchase keeps its use date, and the semicolon in its name appears full-width
        // in the journal.
        QVERIFY(text.contains(u"2025-05-05 * (2) 靴店； 本店\n"));
    }

    void beancountChecksAndSums() {
        const QString ledger = exported(u"beancount"_qs, u"year.beancount"_qs);
        QVERIFY(!ledger.isEmpty());
        const Ran check = run(u"bean-check"_qs, {ledger});
        QVERIFY2(check.status == 0 && check.err.isEmpty(), check.err.constData());
        const Ran sum =
            run(u"bean-query"_qs, {ledger, u"SELECT sum(number), count(number) WHERE account = "
                                           u"'Liabilities:JCB'"_qs});
        QVERIFY2(sum.status == 0, sum.err.constData());
        // The text after the final newline is empty, so the row with the sum and count is the one
        // before it; simplified collapses the column padding.
        const QStringList fields =
            QString::fromUtf8(sum.out).split(u'\n').last(2).first().simplified().split(u' ');
        QCOMPARE(fields.value(0).toLongLong(), -totals);
        QCOMPARE(fields.value(1).toInt(), lineCount);
    }

    // libofx reads every transaction, and finds nothing to warn of.
    void ofxReadsEveryTransaction() {
        if (QStandardPaths::findExecutable(u"ofxdump"_qs).isEmpty())
            QSKIP("needs ofxdump (Debian ofx)");
        const QString ofx = exported(u"ofx"_qs, u"year.ofx"_qs);
        QVERIFY(!ofx.isEmpty());
        const Ran dump = run(u"ofxdump"_qs, {ofx});
        QVERIFY2(dump.status == 0, dump.err.constData());
        const QStringList complaints = libofxComplaints(dump.err);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(u'\n')));
        qint64 sum = 0;
        int count = 0;
        QStringList names;
        for (const QString& line : QString::fromUtf8(dump.out).split(u'\n')) {
            if (line.contains(u"Total money amount:")) {
                // ofxdump prints amounts as decimals, and each is rounded to whole yen before
                // summing.
                sum += qRound64(line.section(u':', 1).trimmed().toDouble());
                ++count;
            } else if (line.contains(u"Name of payee")) {
                names << line.section(u": "_qs, 1);
            }
        }
        QCOMPARE(count, lineCount);
        QCOMPARE(sum, -totals);
        // The payee name is cut to 32 characters, 31 of the original plus the ellipsis, with the
        // angle brackets and ampersand kept as written.
        QVERIFY(names.contains(u"HOTEL <PARIS> & SPA, A VERY LON…"_qs));
        QVERIFY(dump.out.contains("Ledger balance: " + QByteArray::number(-totals) + ".00"));
    }

    // A statement long enough to be written in several pieces side by side: every line once, in
    // the file's order.
    void longStatementKeepsTheFileOrder() {
        const QString journal = dir.filePath(u"long.journal"_qs);
        const Ran ran =
            run(QUILLMARK_PROGRAM, {u"--export"_qs, u"hledger"_qs, journal, longStatement()});
        QVERIFY2(ran.status == 0, ran.err.constData());
        QFile written(journal);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        int expected = 1;
        // Each match's code and store number must both equal its position, so lines come out in
        // file order with none missing or repeated; 7001 after the loop means all 7,000 matched.
        for (const QRegularExpressionMatch& code :
             QRegularExpression(u"^2024-12-15 \\* \\((\\d+)\\) 店(\\d+)$"_qs,
                                QRegularExpression::MultilineOption)
                 .globalMatch(text)) {
            QCOMPARE(code.captured(1).toInt(), expected);
            QCOMPARE(code.captured(2).toInt(), expected);
            ++expected;
        }
        QCOMPARE(expected, 7001);
        const Ran balance = run(u"hledger"_qs, {u"-f"_qs, journal, u"balance"_qs});
        QCOMPARE(balanceOf(balance.out, u"Liabilities:JCB"_qs), -longTotal);
    }

    // A file that cannot be written whole is not written at all: the run says why and ends 1.
    void failedWriteLeavesNothing() {
        const QString statement = longStatement();
        const QString journal = dir.filePath(u"full.journal"_qs);
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // The program inherits both: its writes past the limit fail instead of ending it.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before;
        // 256 KiB, which the 7,000-transaction journal is expected to exceed, so the export fails
        // partway.
        limited.rlim_cur = 256 * 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        // The limit and the handler are restored right after the run and before any check, since a
        // failing QCOMPARE returns at once and would leave this test process limited.
        const Ran ran = run(QUILLMARK_PROGRAM, {u"--export"_qs, u"hledger"_qs, journal, statement});
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(ran.status, 1);
        QVERIFY2(ran.err.contains("full.journal"), ran.err.constData());
        // Neither the journal nor any hidden .quillmark-* file may remain afterwards.
        QVERIFY(!QFile::exists(journal));
        QVERIFY(
            QDir(dir.path()).entryList({u".quillmark-*"_qs}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // The same months exported again give the same bytes, so an importer knows them.
    void againGivesTheSameFile_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("hledger") << u"hledger"_qs;
        QTest::newRow("beancount") << u"beancount"_qs;
        QTest::newRow("ofx") << u"ofx"_qs;
    }
    void againGivesTheSameFile() {
        QFETCH(QString, format);
        const auto bytes = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unread");
        };
        const QByteArray first = bytes(exported(format, u"first."_qs + format));
        QCOMPARE(bytes(exported(format, u"second."_qs + format)), first);
        QVERIFY(first.contains("-1\n") || first.contains("-1\""));
    }

    // A name the check takes is read whole by both programs, as the account of the postings.
    void takenAccountNamesAreReadWhole_data() {
        QTest::addColumn<QString>("name");
        // Each name passes the program's account-name check for hledger, and both readers must
        // then list it unchanged as one account.
        QTest::newRow("Japanese") << u"負債:JCBカード"_qs;
        QTest::newRow("marks inside") << u"Liabilities:A*B!(c)"_qs;
        QTest::newRow("one blank") << u"Liabilities:JCB Card"_qs;
    }
    void takenAccountNamesAreReadWhole() {
        QFETCH(QString, name);
        const QString journal = dir.filePath(u"named.journal"_qs);
        const Ran ran = run(QUILLMARK_PROGRAM, QStringList{u"--export"_qs, u"hledger"_qs, journal,
                                                           u"--account-card"_qs, name} +
                                                   files);
        QVERIFY2(ran.status == 0, ran.err.constData());
        for (const QString& program : {u"hledger"_qs, u"ledger"_qs}) {
            const Ran accounts = run(program, {u"-f"_qs, journal, u"accounts"_qs});
            QVERIFY2(accounts.status == 0, accounts.err.constData());
            QVERIFY2(QString::fromUtf8(accounts.out).split(u'\n').contains(name),
                     accounts.out.constData());
        }
    }

    // A payment the statement writes but that is no amount is not written as 0: the run names
    // the line and writes nothing. An empty one is no payment; a large one is read whole.
    void paymentThatIsNoAmount_data() {
        QTest::addColumn<QString>("pay");
        QTest::addColumn<QByteArray>("posting"); // empty: refused
        // 2,147,483,648 is 2^31, one past the largest signed 32-bit value, and must come through
        // whole.
        QTest::newRow("beyond 32 bits") << u"2,147,483,648"_qs << QByteArray("2147483648 JPY");
        // An empty payment on a cancelled line is posted as 0 JPY rather than refused.
        QTest::newRow("none: cancelled")
            << QString() << QByteArray("    Expenses:Unclassified    0 JPY");
        // From here every row is refused: full-width digits and comma, a currency sign, a
        // fraction, a doubled sign and an exponent.
        QTest::newRow("full-width digits") << u"１，０００"_qs << QByteArray();
        QTest::newRow("a yen sign") << u"1,000円"_qs << QByteArray();
        QTest::newRow("a decimal point") << u"1.5"_qs << QByteArray();
        QTest::newRow("two signs") << u"--5"_qs << QByteArray();
        QTest::newRow("an exponent") << u"1e3"_qs << QByteArray();
    }
    void paymentThatIsNoAmount() {
        QFETCH(QString, pay);
        QFETCH(QByteArray, posting);
        QTemporaryDir here;
        const QString statement = writeStatement(
            here.path(), u"202501meisai.csv"_qs,
            statementOf(u"2025/01/10"_qs, {{u"2024/12/01"_qs, u"店"_qs, 100, u"100"_qs},
                                           {u"2024/12/02"_qs, u"店"_qs, 1000, pay, u"１回"_qs,
                                            QString(), pay.isEmpty() ? u"取消"_qs : QString()}}));
        const QString journal = here.filePath(u"out.journal"_qs);
        const Ran ran = run(QUILLMARK_PROGRAM, {u"--export"_qs, u"hledger"_qs, journal, statement});
        if (posting.isEmpty()) {
            QCOMPARE(ran.status, 1);
            // The message must be exactly this one line, naming the file, the line and the payment
            // text.
            QCOMPARE(ran.err, "quillmark: " + QFile::encodeName(statement) +
                                  ": detail line 2: the payment \"" + pay.toUtf8() +
                                  "\" is no amount; nothing written\n");
            QVERIFY(!QFileInfo::exists(journal));
        } else {
            QVERIFY2(ran.status == 0, ran.err.constData());
            QVERIFY(contentOf(journal).contains(posting));
        }
    }

    // A transaction's date before the year 1400, which ledger does not read (nor any reader one
    // of fewer than four digits), keeps the statement from being written; a use date that is
    // only a note does not.
    void dateBeforeReadersTake_data() {
        QTest::addColumn<QString>("payDate");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("error"); // after the file's name; empty: written
        QTest::newRow("a use date before 1000")
            << u"2025/01/10"_qs << u"0999/12/01"_qs << u"１回"_qs
            << QByteArray("detail line 2: the use date \"0999/12/01\" is before 1400");
        QTest::newRow("a use date before 1400")
            << u"2025/01/10"_qs << u"1399/12/01"_qs << u"1回"_qs
            << QByteArray("detail line 2: the use date \"1399/12/01\" is before 1400");
        QTest::newRow("a payment date before 1000")
            << u"0999/01/10"_qs << u"0998/12/01"_qs << u"分割"_qs
            << QByteArray("the payment date \"0999/01/10\" is before 1400");
        // An instalment's transaction is dated by the payment date, so its early use date stays a
        // note and is accepted.
        QTest::newRow("an instalment's, only a note")
            << u"2025/01/10"_qs << u"0999/12/01"_qs << u"分割"_qs << QByteArray();
        // 1400 itself is accepted. The rows use both 1回 and １回 as the kind, and with either one
        // the use date dates the transaction.
        QTest::newRow("1400") << u"2025/01/10"_qs << u"1400/01/01"_qs << u"1回"_qs << QByteArray();
    }
    void dateBeforeReadersTake() {
        QFETCH(QString, payDate);
        QFETCH(QString, date);
        QFETCH(QString, kind);
        QFETCH(QByteArray, error);
        QTemporaryDir here;
        const QString statement =
            writeStatement(here.path(), u"202501meisai.csv"_qs,
                           statementOf(payDate, {{u"2024/12/01"_qs, u"店"_qs, 100, u"100"_qs},
                                                 {date, u"店"_qs, 900, u"300"_qs, kind}}));
        const QString journal = here.filePath(u"out.journal"_qs);
        const Ran ran = run(QUILLMARK_PROGRAM, {u"--export"_qs, u"hledger"_qs, journal, statement});
        if (!error.isEmpty()) {
            QCOMPARE(ran.status, 1);
            QCOMPARE(ran.err, "quillmark: " + QFile::encodeName(statement) + ": " + error +
                                  ", which ledger does not read; nothing written\n");
            QVERIFY(!QFileInfo::exists(journal));
            return;
        }
        QVERIFY2(ran.status == 0, ran.err.constData());
        for (const QString& program : {u"hledger"_qs, u"ledger"_qs}) {
            const Ran balance = run(program, {u"-f"_qs, journal, u"balance"_qs});
            QVERIFY2(balance.status == 0, balance.err.constData());
            // 100 plus the 300 paid on the second line.
            QCOMPARE(balanceOf(balance.out, u"Liabilities:JCB"_qs), -400);
        }
    }

    // Texts are cut to what their readers take, on a character's end, with "…": ledger reads no
    // line over 4,095 bytes; libofx keeps 96 bytes of a name and 390 of a memo, the standard 32
    // and 255 characters.
    void longTextsAreCutForTheirReaders() {
        QTemporaryDir here;
        // 3,000 characters of three UTF-8 bytes each, 9,000 bytes, far past one ledger line.
        const QString longName = QString(3000, u'長');
        QString faces;
        // Forty emoji, each four UTF-8 bytes and two UTF-16 units.
        for (int n = 0; n < 40; ++n)
            faces += u"😀"_qs;
        // The statement is then written as UTF-8 with the byte-order mark EF BB BF and CRLF line
        // ends.
        const QStringList lines =
            statementOf(u"2025/01/10"_qs, {{u"2024/12/01"_qs, longName, 100, u"100"_qs},
                                           {u"2024/12/02"_qs, faces, 200, u"200"_qs}});
        // Characters beyond code page 932: written as a spreadsheet program saves them.
        const QString statement = StatementFixture::write(
            here.path(), u"202501meisai.csv"_qs,
            "\xEF\xBB\xBF" + (lines.join(u"\r\n"_qs) + u"\r\n"_qs).toUtf8());

        const QString journal = here.filePath(u"out.journal"_qs);
        Ran ran = run(QUILLMARK_PROGRAM, {u"--export"_qs, u"hledger"_qs, journal, statement});
        QVERIFY2(ran.status == 0, ran.err.constData());
        for (const QString& program : {u"hledger"_qs, u"ledger"_qs}) {
            const Ran balance = run(program, {u"-f"_qs, journal, u"balance"_qs});
            QVERIFY2(balance.status == 0, balance.err.constData());
            QCOMPARE(balanceOf(balance.out, u"Liabilities:JCB"_qs), -300);
        }
        // 1,332 characters of 3 bytes plus the 3-byte ellipsis make 3,999 bytes, which stays below
        // 4,095 even with the 17-byte date-and-code prefix.
        QVERIFY(QString::fromUtf8(contentOf(journal))
                    .contains(u"2024-12-01 * (1) "_qs + QString(1332, u'長') + u"…\n"_qs));

        const QString ofx = here.filePath(u"out.ofx"_qs);
        ran = run(QUILLMARK_PROGRAM, {u"--export"_qs, u"ofx"_qs, ofx, statement});
        QVERIFY2(ran.status == 0, ran.err.constData());
        const Ran dump = run(u"ofxdump"_qs, {ofx});
        QVERIFY2(dump.status == 0, dump.err.constData());
        QStringList names;
        QStringList memos;
        for (const QString& line : QString::fromUtf8(dump.out).split(u'\n')) {
            if (line.contains(u"Name of payee"))
                names << line.section(u": "_qs, 1);
            else if (line.contains(u"(memo)"))
                memos << line.section(u": "_qs, 1);
        }
        // Cuts land on whole characters: 31 長 of 3 bytes plus the ellipsis fill exactly 96 bytes,
        // and 23 emoji (46 UTF-16 units, 92 bytes) plus the ellipsis make 95, where a 24th emoji
        // would pass 96.
        QCOMPARE(names, (QStringList{QString(31, u'長') + u"…"_qs, faces.first(46) + u"…"_qs}));
        QCOMPARE(memos.size(), 2);
        QVERIFY2(memos[0].startsWith(QString(100, u'長')) && memos[0].endsWith(u'…') &&
                     memos[0].toUtf8().size() <= 390,
                 qPrintable(memos[0]));
        // The 160-byte emoji name fits into the memo whole, followed by " / ".
        QVERIFY(memos[1].startsWith(faces + u" / "_qs));
    }

    // A file the export would lose, or a statement it reads, is not replaced: told before anything
    // is read, exit 2. An export of ours, or an empty file, is.
    void refusesToReplaceWhatIsNoExport_data() {
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("made"); // as a copy of a statement, a link to the one read, ...
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        // The statement's copy is OUT and the input names a journal that does not exist, so exit 2
        // rather than 1 shows that the refusal comes before any reading.
        QTest::newRow("the names swapped: OUT a statement")
            << u"s.csv"_qs << u"copy"_qs << QByteArray() << 2;
        QTest::newRow("OUT the statement read") << u"v.csv"_qs << u"same"_qs << QByteArray() << 2;
        QTest::newRow("OUT a link to the statement read")
            << u"linked.journal"_qs << u"symlink"_qs << QByteArray() << 2;
        QTest::newRow("OUT the statement read under another name")
            << u"hard.journal"_qs << u"hardlink"_qs << QByteArray() << 2;
        QTest::newRow("another program's journal")
            << u"main.journal"_qs << u"content"_qs << QByteArray("include 2025.journal\n") << 2;
        QTest::newRow("a .csv file, even one of ours")
            << u"ours.csv"_qs << u"content"_qs
            << QByteArray("; Quillmark: JCB statements as an hledger / ledger journal\n") << 2;
        // This data row runs an ofx export itself, using the year of files from initTestCase, so
        // its content is a real export of ours.
        QTest::newRow("an export of ours") << u"old.ofx"_qs << u"content"_qs
                                           << contentOf(exported(u"ofx"_qs, u"ours.ofx"_qs)) << 0;
        QTest::newRow("an empty file")
            << u"empty.journal"_qs << u"content"_qs << QByteArray("") << 0;
    }
    void refusesToReplaceWhatIsNoExport() {
        QFETCH(QString, out);
        QFETCH(QString, made);
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QTemporaryDir here;
        const QString path = here.filePath(out);
        QString read = files.first();
        if (made == u"copy") {
            QVERIFY(QFile::copy(files.first(), path));
            read = here.filePath(u"2025-01.journal"_qs);
        } else if (made == u"same") {
            QVERIFY(QFile::copy(files.first(), path));
            read = path;
        } else if (made == u"symlink") {
            QVERIFY(QFile::link(files.first(), path));
        } else if (made == u"hardlink") {
            QCOMPARE(::link(QFile::encodeName(files.first()).constData(),
                            QFile::encodeName(path).constData()),
                     0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        const QByteArray before = contentOf(path);
        // Taken before the run so that the path's symbolic-link state can be compared afterwards.
        const QFileInfo link(path);
        const Ran ran = run(QUILLMARK_PROGRAM, {u"--export"_qs, u"hledger"_qs, path, read});
        QCOMPARE(ran.status, status);
        if (status == 2) {
            // A refusal is one line starting with the program name and the path, and it leaves the
            // file's content and link state unchanged.
            QVERIFY2(ran.err.startsWith("quillmark: " + QFile::encodeName(path) + ": ") &&
                         ran.err.count('\n') == 1,
                     ran.err.constData());
            QCOMPARE(contentOf(path), before);
            QCOMPARE(QFileInfo(path).isSymLink(), link.isSymLink());
        } else {
            // A replaced file now begins with the journal heading, whatever it held before, even
            // OFX.
            QVERIFY(contentOf(path).startsWith("; Quillmark: JCB statements as an hledger"));
        }
    }

    // Nothing read, nothing written.
    void noStatementReadWritesNothing() {
        const QString out = dir.filePath(u"none.journal"_qs);
        // The only input does not exist, so no statement is read.
        const Ran ran = run(QUILLMARK_PROGRAM,
                            {u"--export"_qs, u"hledger"_qs, out, dir.filePath(u"missing.csv"_qs)});
        QCOMPARE(ran.status, 1);
        QVERIFY2(ran.err.contains("none.journal: no statement was read"), ran.err.constData());
        QVERIFY(!QFileInfo::exists(out));
    }

    // The file is the owner's alone, replaces a planted link instead of writing through it, and
    // is not written at all for an account name the format refuses.
    void writesSafely() {
        const QString target = dir.filePath(u"elsewhere.txt"_qs);
        QFile planted(target);
        QVERIFY(planted.open(QIODevice::WriteOnly) && planted.write("keep") == 4);
        planted.close();
        const QString out = dir.filePath(u"linked.journal"_qs);
        // Before the export, out is a symbolic link to elsewhere.txt.
        QVERIFY(QFile::link(target, out));
        QCOMPARE(
            run(QUILLMARK_PROGRAM, QStringList{u"--export"_qs, u"hledger"_qs, out} + files).status,
            0);
        // After the export, out is a regular file with mode 0600, and the link's old target still
        // holds its four bytes.
        QVERIFY(!QFileInfo(out).isSymLink());
        QCOMPARE(modeOf(out), mode_t(0600));
        QVERIFY(planted.open(QIODevice::ReadOnly));
        QCOMPARE(planted.readAll(), QByteArray("keep"));

        const QString refused = dir.filePath(u"refused.beancount"_qs);
        // hledger took "Liabilities:JCB Card" in an earlier test, but for beancount this
        // lower-case name with a blank ends the run with 2, and no file is created.
        const Ran ran =
            run(QUILLMARK_PROGRAM, QStringList{u"--export"_qs, u"beancount"_qs, refused,
                                               u"--account-card"_qs, u"Liabilities:jcb card"_qs} +
                                       files);
        QCOMPARE(ran.status, 2);
        QVERIFY2(ran.err.startsWith("quillmark: account name \"Liabilities:jcb card\": "),
                 ran.err.constData());
        QVERIFY(!QFileInfo::exists(refused));
    }
};

QTEST_GUILESS_MAIN(TestExportRun)
#include "tst_exportrun.moc"
