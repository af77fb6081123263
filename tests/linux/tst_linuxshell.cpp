/*
 * Exercises LinuxShell on a private session bus and in the private HOME of the test run. It covers
 * special folders, opening through xdg-open found on PATH, running a program with a split
 * parameter string, file properties through the org.freedesktop.FileManager1 service or the
 * shell's own dialog, and moving files to the trash. EnvironmentGuard and CurrentFolderGuard
 * restore what the shell reads on scope exit, StubOpener puts a recording xdg-open first on PATH,
 * and FakeFileManager owns the file manager's name on a connection of its own. ScriptedDialogs
 * collects the messages the shell would show, which most tests compare with an expected list.
 */
#include "linux/FilePropertiesDialog.h"
#include "linux/LinuxShell.h"
#include "support/FakeServices.h"
#include "support/FileMode.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// The name and path the shell calls for file properties; initTestCase requires that no one owns
// the name at the start.
const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

// Sets an environment variable for the life of the guard.
class EnvironmentGuard {
public:
    // The old value and whether the variable existed are read before overwriting, so the
    // destructor can tell an unset variable from an empty one.
    EnvironmentGuard(const char* name, const QString& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        // QFile::encodeName turns the value into the file-name encoding, so paths with non-ASCII
        // characters reach the environment intact.
        qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentGuard() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; every caller here passes a
    // string literal.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

class CurrentFolderGuard {
public:
    // m_old's initialiser runs before this body, so the previous folder is captured before
    // setCurrent changes it.
    explicit CurrentFolderGuard(const QString& folder) { QDir::setCurrent(folder); }
    ~CurrentFolderGuard() { QDir::setCurrent(m_old); }

private:
    QString m_old = QDir::currentPath();
};

// A stand-in for xdg-open, first on PATH: it records its arguments beside itself and answers as
// xdg-open does (a missing file: a message on stderr and exit code 2).
class StubOpener {
public:
    // The script is written before PATH changes; the guard prepends the temporary folder so this
    // xdg-open is found first.
    StubOpener() {
        writeScript(QStringLiteral("xdg-open"));
        m_path.emplace("PATH", m_dir.path() + u':' + qEnvironmentVariable("PATH"));
    }
    QString folder() const { return m_dir.path(); }
    QString recorder() const { return m_dir.filePath(QStringLiteral("xdg-open")); }
    // The script writes argc last, through a rename, so once it exists every argN file is
    // complete.
    bool called() const { return QFile::exists(m_dir.filePath(QStringLiteral("argc"))); }
    // Where its error output went.
    QString errorOutput() const {
        // The script saves not its error text but the file its stderr was connected to, read
        // through /proc, so this returns a path.
        return QString::fromUtf8(read(QStringLiteral("stderr")).trimmed());
    }
    QStringList arguments() const {
        QStringList arguments;
        // Each argument has its own file, written with printf '%s', so spaces, quotes and empty
        // arguments come back exactly and without an added newline.
        const int count = read(QStringLiteral("argc")).trimmed().toInt();
        for (int i = 1; i <= count; ++i)
            arguments.append(QString::fromUtf8(read(QStringLiteral("arg%1").arg(i))));
        return arguments;
    }

private:
    void writeScript(const QString& name) {
        QFile script(m_dir.filePath(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Arguments are saved before the exit decision, so arguments() works for both outcomes.
        script.write(R"(#!/bin/sh
dir=$(dirname "$0")
readlink "/proc/$$/fd/2" > "$dir/stderr"
i=0
for arg; do
    i=$((i + 1))
    printf '%s' "$arg" > "$dir/arg$i"
done
echo "$i" > "$dir/argc.new" && mv "$dir/argc.new" "$dir/argc"
case "$1" in
*://*) exit 0 ;;
esac
[ -e "$1" ] && exit 0
# Desktop helpers often say something first; the error is the last line.
echo "xdg-open: no desktop environment detected" >&2
printf "xdg-open: file '%s' does not exist\n\n" "$1" >&2
exit 2
)");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    QByteArray read(const QString& name) const {
        QFile file(m_dir.filePath(name));
        // A missing file reads as empty; when the script never ran, argc reads as empty and toInt
        // gives 0, so arguments() returns an empty list.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first: PATH is restored before the folder is
    // removed.
    std::optional<EnvironmentGuard> m_path;
};

} // namespace

// The file manager on the bus, as the test's own connection, recording what it is asked.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // A named connection of its own means the service's owner is a connection other than the
    // default session bus connection.
    FakeFileManager() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)) {}
    ~FakeFileManager() override {
        m_bus.unregisterService(fileManagerService);
        m_bus.unregisterObject(fileManagerPath);
        QDBusConnection::disconnectFromBus(name);
    }
    // The object is registered before the name, so once the name appears on the bus, calls to the
    // path already find this object.
    bool start() {
        return m_bus.registerObject(fileManagerPath, this, QDBusConnection::ExportAllSlots) &&
               m_bus.registerService(fileManagerService);
    }

    QList<QStringList> shownUris;
    QStringList startupIds;
    bool hangs = false;

public slots:
    // QtDBus fills the trailing QDBusMessage itself and leaves it out of the bus signature, so the
    // slot answers a two-argument call; every call is recorded before the reply is decided.
    void ShowItemProperties(const QStringList& uris, const QString& startupId,
                            const QDBusMessage& message) {
        shownUris.append(uris);
        startupIds.append(startupId);
        if (hangs) {
            // With a delayed reply QtDBus sends no automatic answer, and the kept message is never
            // answered, so the caller sees no reply at all.
            message.setDelayedReply(true);
            m_unanswered.append(message);
        }
    }

private:
    static constexpr auto name = "fake-file-manager";
    QDBusConnection m_bus;
    QList<QDBusMessage> m_unanswered;
};

namespace {

// Hidden dialogs are skipped, so one that was closed but not yet deleted does not count.
FilePropertiesDialog* visiblePropertiesDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<FilePropertiesDialog*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Returns the path on success and an empty string if opening fails or fewer bytes are written, so
// callers check isEmpty.
QString writeFile(const QString& path, const QByteArray& content = "1,234\r\n") {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

} // namespace

class LinuxShellTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void specialFolders_data();
    void specialFolders();
    void unknownSpecialFolderThrows_data();
    void unknownSpecialFolderThrows();
    void openHandsOverTheTargetAsOneArgument_data();
    void openHandsOverTheTargetAsOneArgument();
    void openOfMissingFileShowsTheOpenersError();
    void openersErrorsStayInAPrivateFolder();
    void openWithoutOpener();
    void openBySplitsParametersWithoutShell();
    void openByFailure_data();
    void openByFailure();
    void propertiesGoToTheFileManager();
    void propertiesWithoutFileManagerShowOwnDialog();
    void propertiesWhenFileManagerHangs();
    void propertiesOfMissingFile();
    void deleteWithNothingToDelete_data();
    void deleteWithNothingToDelete();
    void deleteNeverTrashesIntoCurrentFolder_data();
    void deleteNeverTrashesIntoCurrentFolder();

private:
    // Shared by every slot, so files written here stay for the rest of the run.
    QTemporaryDir m_files;
};

void LinuxShellTest::initTestCase() {
    QVERIFY(m_files.isValid());
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The free FileManager1 name lets one test see no file manager and FakeFileManager register
    // one in the others.
    QVERIFY2(bus.isConnected(), "run under dbus-run-session");
    QVERIFY2(!bus.interface()->isServiceRegistered(fileManagerService),
             "needs a private session bus without a file manager");
}

void LinuxShellTest::specialFolders_data() {
    QTest::addColumn<int>("csidl");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("below");

    QTest::newRow("desktop") << Csidl::desktop << QStringLiteral("HOME")
                             << QStringLiteral("/Desktop/");
    QTest::newRow("programs") << Csidl::programs << QStringLiteral("XDG_DATA_HOME")
                              << QStringLiteral("/applications/");
    QTest::newRow("startup") << Csidl::startup << QStringLiteral("XDG_CONFIG_HOME")
                             << QStringLiteral("/autostart/");
    QTest::newRow("send to") << Csidl::sendTo << QStringLiteral("XDG_DATA_HOME")
                             << QStringLiteral("/applications/");
    QTest::newRow("application data")
        << Csidl::appData << QStringLiteral("XDG_CONFIG_HOME") << QStringLiteral("/");
}

void LinuxShellTest::specialFolders() {
    QFETCH(int, csidl);
    QFETCH(QString, base);
    QFETCH(QString, below);

    // The base comes from the environment at run time: with XDG_CONFIG_HOME=/tmp/h/.config the
    // startup row expects /tmp/h/.config/autostart/.
    const QString baseFolder = qEnvironmentVariable(base.toLatin1().constData());
    QVERIFY2(!baseFolder.isEmpty(), "run in the private HOME of the test wrapper");
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);
    QCOMPARE(shell.GetSpecialFolder(csidl), baseFolder + below);
}

void LinuxShellTest::unknownSpecialFolderThrows_data() {
    QTest::addColumn<int>("csidl");
    QTest::newRow("personal") << 0x0005;
    QTest::newRow("one past application data") << Csidl::appData + 1;
    QTest::newRow("negative") << -1;
}

void LinuxShellTest::unknownSpecialFolderThrows() {
    QFETCH(int, csidl);
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);
    try {
        shell.GetSpecialFolder(csidl);
        QFAIL("no error raised");
    } catch (const ShellError& error) {
        // Every unknown value gives the same error text and no message, so the failure is reported
        // only by the exception.
        QCOMPARE(error.text(), QStringLiteral("GetSpecialFolder Failed HRESULT=-2147024809"));
    }
    QVERIFY(dialogs.messages.isEmpty());
}

void LinuxShellTest::openHandsOverTheTargetAsOneArgument_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("isFile");

    QTest::newRow("plain file") << QStringLiteral("page.html") << true;
    QTest::newRow("spaces and quotes") << QStringLiteral("a b 'c' \"d\".html") << true;
    // Through a shell, $(touch pwned) would create a file in the current folder, which the test
    // sets to the target's folder and checks afterwards.
    QTest::newRow("shell syntax") << QStringLiteral("$(touch pwned); `id` | x & y *.html") << true;
    QTest::newRow("address") << QStringLiteral("https://example.com/?a=1&b=$(id)") << false;
}

void LinuxShellTest::openHandsOverTheTargetAsOneArgument() {
    QFETCH(QString, target);
    QFETCH(bool, isFile);

    StubOpener opener;
    QTemporaryDir folder;
    if (isFile) {
        // writeFile returns the full path, so the single argument compared later is absolute.
        target = writeFile(folder.filePath(target));
        QVERIFY(!target.isEmpty());
    }
    CurrentFolderGuard here(folder.path());
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);

    shell.ShellOpen(target);
    // Waits until the shell has no QProcess children left, taken as the sign that the opener has
    // ended.
    QTRY_VERIFY(shell.findChildren<QProcess*>().isEmpty());

    QCOMPARE(opener.arguments(), QStringList{target});
    QCOMPARE(dialogs.messages, QStringList());
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("pwned"))));
}

void LinuxShellTest::openOfMissingFileShowsTheOpenersError() {
    StubOpener opener;
    const QString target = m_files.filePath(QStringLiteral("no such page.html"));
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);

    shell.ShellOpen(target);
    // Polled, because the failure is reported after the process ends, later than ShellOpen's
    // return.
    QTRY_COMPARE(dialogs.messages.size(), 1);
    // Only the last non-empty stderr line is expected: the script's earlier line and its trailing
    // empty line are not in the message, which joins code 2, that line and the target with CRLF.
    QCOMPARE(dialogs.messages.first(), QStringLiteral("Open Failed 2\r\nxdg-open: file '") +
                                           target + QStringLiteral("' does not exist\r\n") +
                                           target);
    QCOMPARE(opener.arguments(), QStringList{target});
}

void LinuxShellTest::openersErrorsStayInAPrivateFolder() {
    StubOpener opener;
    ScriptedDialogs dialogs;
    QString folder;
    {
        LinuxShell shell(dialogs);
        shell.ShellOpen(m_files.filePath(QStringLiteral("no such page.html")));
        QTRY_COMPARE(dialogs.messages.size(), 1);
        // The folder must lie directly in the temp location, start with a prefix built from the
        // application's pid and have mode 0700.
        folder = QFileInfo(opener.errorOutput()).path();
        QCOMPARE(QFileInfo(folder).path(),
                 QStandardPaths::writableLocation(QStandardPaths::TempLocation));
        QVERIFY(QFileInfo(folder).fileName().startsWith(
            QStringLiteral("quillmark-%1-").arg(QCoreApplication::applicationPid())));
        QCOMPARE(modeOf(folder), mode_t(0700));
    }
    QVERIFY(!QFileInfo::exists(folder));
}

void LinuxShellTest::openWithoutOpener() {
    QTemporaryDir emptyFolder;
    // With PATH holding only an empty folder, no xdg-open is found, and the message carries code 2
    // with the system text for a missing file.
    EnvironmentGuard path("PATH", emptyFolder.path());
    const QString target = m_files.filePath(QStringLiteral("page.html"));
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);

    shell.ShellOpen(target);
    QTRY_VERIFY(shell.findChildren<QProcess*>().isEmpty());
    QCOMPARE(
        dialogs.messages,
        QStringList{QStringLiteral("Open Failed 2\r\nNo such file or directory\r\n") + target});
}

void LinuxShellTest::openBySplitsParametersWithoutShell() {
    StubOpener program;
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);

    // Split like a command line but never run by a shell: the double quotes group a b, while
    // $(touch pwned) and ; arrive as literal arguments, five in all.
    shell.ShellOpenBy(program.recorder(), QStringLiteral(R"x("a b" c "$(touch pwned)" ; d)x"));
    // called() waits for argc's rename, so all five argument files are complete when read.
    QTRY_VERIFY(program.called());
    QCOMPARE(program.arguments(), (QStringList{QStringLiteral("a b"), QStringLiteral("c"),
                                               QStringLiteral("$(touch pwned)"),
                                               QStringLiteral(";"), QStringLiteral("d")}));
    QCOMPARE(dialogs.messages, QStringList());
}

void LinuxShellTest::openByFailure_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("failure");

    QTest::newRow("missing program") << m_files.filePath(QStringLiteral("no-such-program"))
                                     << QStringLiteral("2\r\nNo such file or directory");
    // Written without an execute bit, so starting it fails on permissions instead of a missing
    // file.
    QTest::newRow("not executable")
        << writeFile(m_files.filePath(QStringLiteral("not-executable")), "#!/bin/sh\n")
        << QStringLiteral("13\r\nPermission denied");
}

void LinuxShellTest::openByFailure() {
    QFETCH(QString, program);
    QFETCH(QString, failure);
    QVERIFY(!program.isEmpty());
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);

    // Checked without polling, so ShellOpenBy reports a failed start before it returns, unlike
    // ShellOpen.
    shell.ShellOpenBy(program, QStringLiteral("/select, a.csv"));
    // The message has the failure, the program and the unsplit parameter string, separated by
    // CRLF.
    QCOMPARE(dialogs.messages,
             QStringList{QStringLiteral("OpenBy Failed ") + failure + QStringLiteral("\r\n") +
                         program + QStringLiteral("\r\n/select, a.csv")});
}

void LinuxShellTest::propertiesGoToTheFileManager() {
    FakeFileManager fileManager;
    QVERIFY(fileManager.start());
    // A non-ASCII name with a space, so the URI the file manager receives must be percent-encoded.
    const QString path = writeFile(m_files.filePath(QStringLiteral("明細 a.csv")));
    QVERIFY(!path.isEmpty());
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);

    shell.ShowFileProperties(path);
    QTRY_COMPARE(fileManager.shownUris.size(), 1);
    QCOMPARE(fileManager.shownUris.first(),
             QStringList{QStringLiteral("file://") + m_files.path() +
                         QStringLiteral("/%E6%98%8E%E7%B4%B0%20a.csv")});
    QCOMPARE(fileManager.startupIds, QStringList{QString()});

    // Once the reply has arrived, the shell's pending-call watcher must be gone and no dialog of
    // its own shown, so a successful call never falls back.
    QTRY_VERIFY(shell.findChildren<QDBusPendingCallWatcher*>().isEmpty());
    QVERIFY(!visiblePropertiesDialog());
    QCOMPARE(dialogs.messages, QStringList());
}

void LinuxShellTest::propertiesWithoutFileManagerShowOwnDialog() {
    const QString path = writeFile(m_files.filePath(QStringLiteral("202501meisai.csv")));
    QVERIFY(!path.isEmpty());
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);

    shell.ShowFileProperties(path);
    QTRY_VERIFY(visiblePropertiesDialog());
    // QPointer becomes null when the dialog is deleted, so closing it must also delete it, which
    // QTRY_VERIFY waits for.
    QPointer<FilePropertiesDialog> dialog = visiblePropertiesDialog();
    auto* shownPath = dialog->findChild<QLineEdit*>(QStringLiteral("path"));
    QVERIFY(shownPath);
    QCOMPARE(shownPath->text(), path);
    QVERIFY(shownPath->isReadOnly());
    QCOMPARE(dialogs.messages, QStringList());

    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

void LinuxShellTest::propertiesWhenFileManagerHangs() {
    FakeFileManager fileManager;
    fileManager.hangs = true;
    QVERIFY(fileManager.start());
    const QString path = writeFile(m_files.filePath(QStringLiteral("hung.csv")));
    QVERIFY(!path.isEmpty());
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);
    // With a 300 ms timeout and a service that never answers, the shell's own dialog must appear
    // although the call reached the service once.
    shell.setFileManagerTimeout(300ms);

    shell.ShowFileProperties(path);
    QTRY_VERIFY(visiblePropertiesDialog());
    QCOMPARE(fileManager.shownUris.size(), 1);
    QCOMPARE(dialogs.messages, QStringList());
    // Deleted by hand so that visiblePropertiesDialog finds nothing from this test in later ones.
    delete visiblePropertiesDialog();
}

void LinuxShellTest::propertiesOfMissingFile() {
    const QString path = m_files.filePath(QStringLiteral("gone.csv"));
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);

    shell.ShowFileProperties(path);
    // A missing file is reported at once, with the path on a second line, and no dialog appears.
    QCOMPARE(dialogs.messages,
             QStringList{QStringLiteral("プロパティを表示できませんでした\r\n") + path});
    QVERIFY(!visiblePropertiesDialog());
}

void LinuxShellTest::deleteWithNothingToDelete_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("empty path") << QString();
    QTest::newRow("no file") << m_files.filePath(QStringLiteral("never-there.desktop"));
    QTest::newRow("a folder") << m_files.path();
}

void LinuxShellTest::deleteWithNothingToDelete() {
    QFETCH(QString, path);
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);

    // Nothing to delete counts as success: an empty path, a missing file and a folder all return
    // true, with no message and the folder left in place.
    QVERIFY(shell.DeleteToRecycleBin(path));
    QCOMPARE(dialogs.messages, QStringList());
    QVERIFY(QFileInfo(m_files.path()).isDir());
}

void LinuxShellTest::deleteNeverTrashesIntoCurrentFolder_data() {
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<bool>("trashed");

    QTest::newRow("data folder present") << qEnvironmentVariable("XDG_DATA_HOME") << true;
    // Qt itself would then "trash" into the current folder.
    QTest::newRow("data folder not made yet")
        << m_files.filePath(QStringLiteral("fresh/.local/share")) << true;
    const QString blocker = writeFile(m_files.filePath(QStringLiteral("a-file")));
    // blocker is a regular file, so no folder can be made below it and the trash there can never
    // exist.
    QTest::newRow("data folder impossible") << blocker + QStringLiteral("/.local/share") << false;
}

void LinuxShellTest::deleteNeverTrashesIntoCurrentFolder() {
    QFETCH(QString, dataHome);
    QFETCH(bool, trashed);
    QVERIFY(!dataHome.isEmpty());

    EnvironmentGuard data("XDG_DATA_HOME", dataHome);
    QTemporaryDir here;
    // The current folder is empty and must stay so, which shows that nothing was trashed relative
    // to it.
    CurrentFolderGuard currentFolder(here.path());
    const QString name = QStringLiteral("クイルマーク 1.desktop");
    const QString path = writeFile(m_files.filePath(name), "[Desktop Entry]\n");
    QVERIFY(!path.isEmpty());
    ScriptedDialogs dialogs;
    LinuxShell shell(dialogs);

    QCOMPARE(shell.DeleteToRecycleBin(path), trashed);

    QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    if (trashed) {
        QVERIFY(!QFile::exists(path));
        // A successful move leaves the file in Trash/files and a .trashinfo record in Trash/info
        // under the data folder.
        QVERIFY(QFile::exists(dataHome + QStringLiteral("/Trash/files/") + name));
        QVERIFY(QFile::exists(dataHome + QStringLiteral("/Trash/info/") + name +
                              QStringLiteral(".trashinfo")));
        QCOMPARE(dialogs.messages, QStringList());
        // Removing the trashed copy frees the name for the next row.
        QVERIFY(QFile::remove(dataHome + QStringLiteral("/Trash/files/") + name));
    } else {
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("[Desktop Entry]\n"));
        // On failure the file keeps its content, one message names it, and the test removes the
        // file itself.
        QCOMPARE(dialogs.messages,
                 QStringList{QStringLiteral("Delete \"") + name + QStringLiteral("\" Failed.")});
        QVERIFY(QFile::remove(path));
    }
}

QTEST_MAIN(LinuxShellTest)
#include "tst_linuxshell.moc"
