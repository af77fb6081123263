/*
 * Tests desktopEntryText, which turns a DesktopEntry into the bytes of a launcher file. The Exec
 * value is pulled out of the generated text and compared with the expected quoting for paths that
 * hold blanks, quotes, shell characters, percent signs and non-ASCII letters. A program path or
 * working folder with a control character must fail with a message that shows the character as a
 * visible symbol. Where desktop-file-validate and gio are installed, generated files are also
 * validated and launched, and a script placed at the program path records what it was started
 * with.
 */
#include "core/shortcut/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How a program whose path holds "%" is started.
const QString viaShell = QStringLiteral(R"(/bin/sh -c "exec \\"\\$0\\" \\"\\$@\\"" )");

// Returns the Exec value of an entry that holds only the program, or the error text when the entry
// is refused, so a refusal fails the comparison with a readable message.
QString execOf(const QString& program) {
    DesktopEntry entry;
    entry.program = program;
    const Result<QByteArray> text = desktopEntryText(entry);
    if (!text)
        return text.error();
    const QString lines = QString::fromUtf8(text.value());
    // Six is the length of "\nExec=", so start points at the first character of the value, which
    // runs to the next line break.
    const qsizetype start = lines.indexOf(u"\nExec="_qs) + 6;
    return lines.mid(start, lines.indexOf(u'\n', start) - start);
}

// True only when the process finishes within QProcess's default wait, exits normally with code 0
// and writes nothing to standard output.
bool runs(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0 && process.readAllStandardOutput().isEmpty();
}

} // namespace

// Launchers the program writes for itself: the program's path survives any character in the
// Exec line, the desktop's checker and GLib accept the files and start the program from them,
// and a path no entry can hold is refused.
class TestDesktopEntry : public QObject {
    Q_OBJECT

private slots:
    void execQuoting_data();
    void execQuoting();
    void controlCharactersAreRefused_data();
    void controlCharactersAreRefused();
    void desktopStartsTheProgram_data();
    void desktopStartsTheProgram();
};

void TestDesktopEntry::execQuoting_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec"); // the Exec value as it stands in the file
    QTest::newRow("plain") << u"/usr/bin/quillmark"_qs << u"/usr/bin/quillmark"_qs;
    // A blank makes the whole path go inside double quotes.
    QTest::newRow("blank") << u"/opt/my apps/quillmark"_qs << u"\"/opt/my apps/quillmark\""_qs;
    // Inside the quotes a double quote, dollar, backslash or backquote gets a backslash, and the
    // file's string escaping doubles that backslash: a quote becomes two backslashes and the
    // quote, and a backslash becomes four backslashes.
    QTest::newRow("double quote") << u"/opt/a\"b/quillmark"_qs << u"\"/opt/a\\\\\"b/quillmark\""_qs;
    QTest::newRow("dollar") << u"/opt/$HOME/quillmark"_qs << u"\"/opt/\\\\$HOME/quillmark\""_qs;
    QTest::newRow("backslash") << u"/opt/a\\b/quillmark"_qs << u"\"/opt/a\\\\\\\\b/quillmark\""_qs;
    QTest::newRow("backquote") << u"/opt/a`b/quillmark"_qs << u"\"/opt/a\\\\`b/quillmark\""_qs;
    // Each percent sign is doubled to %% so that it is not read as a field code, and the path is
    // handed to /bin/sh as $0, which execs it with the remaining arguments.
    QTest::newRow("percent") << u"/opt/100%/quillmark"_qs << viaShell + u"/opt/100%%/quillmark"_qs;
    QTest::newRow("percent quoted")
        << u"/opt/100% off/quillmark"_qs << viaShell + u"\"/opt/100%% off/quillmark\""_qs;
    // Non-ASCII letters are written as they are, without quotes.
    QTest::newRow("Japanese") << u"/home/山田/quillmark"_qs << u"/home/山田/quillmark"_qs;
}

void TestDesktopEntry::execQuoting() {
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(execOf(program), exec);
}

void TestDesktopEntry::controlCharactersAreRefused_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("workingFolder");
    QTest::addColumn<QString>("shown"); // the path as the message names it
    // Used only by the working-folder row, where the program path itself is acceptable.
    const QString program = u"/usr/bin/quillmark"_qs;
    // In the message each control character is replaced by its Unicode control picture, and the
    // rest of the path, such as "[31m" after the escape, stays as it is.
    QTest::newRow("vertical tab") << u"/opt/a\vb/quillmark"_qs << u"/tmp/"_qs
                                  << u"/opt/a␋b/quillmark"_qs;
    QTest::newRow("form feed") << u"/opt/a\fb/quillmark"_qs << u"/tmp/"_qs
                               << u"/opt/a␌b/quillmark"_qs;
    QTest::newRow("line break") << u"/opt/a\nb/quillmark"_qs << u"/tmp/"_qs
                                << u"/opt/a␊b/quillmark"_qs;
    QTest::newRow("tab") << u"/opt/a\tb/quillmark"_qs << u"/tmp/"_qs << u"/opt/a␉b/quillmark"_qs;
    QTest::newRow("escape") << u"/opt/a\x1b[31mb/quillmark"_qs << u"/tmp/"_qs
                            << u"/opt/a␛[31mb/quillmark"_qs;
    QTest::newRow("delete") << u"/opt/a\x7f/quillmark"_qs << u"/tmp/"_qs << u"/opt/a␡/quillmark"_qs;
    // The working folder is checked the same way as the program.
    QTest::newRow("working folder") << program << u"/tmp/a\fb/"_qs << u"/tmp/a␌b/"_qs;
}

void TestDesktopEntry::controlCharactersAreRefused() {
    QFETCH(QString, program);
    QFETCH(QString, workingFolder);
    QFETCH(QString, shown);
    DesktopEntry entry;
    entry.program = program;
    entry.workingFolder = workingFolder;
    const Result<QByteArray> text = desktopEntryText(entry);
    QVERIFY(!text);
    // The message is the fixed text, then CR LF, then the offending path.
    QCOMPARE(text.error(),
             u"次のパスには制御文字が含まれているため、ショートカットに書き込めません\r\n"_qs +
                 shown);
}

void TestDesktopEntry::desktopStartsTheProgram_data() {
    QTest::addColumn<QString>("folder"); // where the program lies, below a temporary folder
    QTest::addColumn<bool>("opensCsvFiles");
    QTest::newRow("plain") << u"bin"_qs << true;
    QTest::newRow("blank and quotes") << u"my \"apps\" 'x'"_qs << true;
    // Folder names that a shell, the Exec quoting or field-code expansion could misread; "%F" in a
    // folder name must reach the program as text and not be expanded.
    QTest::newRow("shell characters") << u"$x\\y`id`;a=b&*"_qs << true;
    QTest::newRow("percent") << u"100%"_qs << true;
    QTest::newRow("percent, blank, field code") << u"100% off %F"_qs << true;
    QTest::newRow("Japanese") << u"山田"_qs << true;
    // An entry that does not take CSV files, so gio launches it with no file argument.
    QTest::newRow("launcher") << u"my \"apps\"/$x\\y/100%"_qs << false;
}

void TestDesktopEntry::desktopStartsTheProgram() {
    QFETCH(QString, folder);
    QFETCH(bool, opensCsvFiles);
    const QString checker = QStandardPaths::findExecutable(u"desktop-file-validate"_qs);
    const QString gio = QStandardPaths::findExecutable(u"gio"_qs);
    // Both tools come from outside the build; without them the test is skipped rather than failed.
    if (checker.isEmpty() || gio.isEmpty())
        QSKIP("needs desktop-file-validate and gio (Debian desktop-file-utils, libglib2.0-bin)");
    QTemporaryDir temp;
    const QString launched = temp.filePath(u"launched"_qs);
    const QString program = temp.filePath(folder + u"/quillmark"_qs);
    QVERIFY(QDir().mkpath(QFileInfo(program).path()));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script prints $0 and each argument on its own line into a .new file and then renames it,
    // so the recorded file only appears once it is fully written. Whether the program is started
    // directly or through /bin/sh, $0 is the program path.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" + QFile::encodeName(launched) +
                 ".new' && mv '" + QFile::encodeName(launched) + ".new' '" +
                 QFile::encodeName(launched) + "'\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));

    const QString path = temp.filePath(u"quillmark.desktop"_qs);
    const Result<QByteArray> text =
        desktopEntryText({u"クイルマーク"_qs, u"2025/02/26 14:05:09 Created by quillmark V1.7"_qs,
                          program, temp.path(), u"example.sorlumen.Quillmark"_qs, opensCsvFiles});
    QVERIFY(text);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.value());
    file.close();
    // The file must pass desktop-file-validate; on failure the entry text is printed.
    QVERIFY2(runs(checker, {path}), text.value().constData());

    // The file name holds a blank, which checks that it reaches the program as a single argument.
    const QString statement = temp.filePath(u"202502meisai 1.csv"_qs);
    QStringList expected{program};
    QStringList arguments{u"launch"_qs, path};
    if (opensCsvFiles) {
        expected.append(statement);
        arguments.append(statement);
    }
    QVERIFY2(runs(gio, arguments), text.value().constData());
    // The launched program may still be running after gio returns, so the test waits up to ten
    // seconds for the record.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(launched), 10000);
    QFile recorded(launched);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the empty piece after the final line break.
    QCOMPARE(QString::fromUtf8(recorded.readAll()).split(u'\n', Qt::SkipEmptyParts), expected);
}

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
