/*
 * Checks the private temporary files of a printed page. createTempPageFiles makes a folder, named
 * with a prefix and the process number, inside a given temp folder; it puts an HTML page in that
 * folder and names an icon path beside the page. removeTempPageFolder wipes and deletes such a
 * folder, and removeAbandonedPageFolders clears folders left by runs whose process is gone.
 * removeAtExit ties a folder's removal to the exit of the process that registered it. The tests
 * use real files, file modes, symbolic links, open descriptors and a forked child.
 */
#include "core/session/TempPageFiles.h"
#include "support/FileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as a marker text, so a comparison shows the file was
    // absent instead of matching empty contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The folder of a run whose process is gone: its number is beyond any Linux hands out.
const QString goneRun = QStringLiteral("quillmark-999999999-AbC123");

} // namespace

class TempPageFilesTest : public QObject {
    Q_OBJECT
private slots:
    void pageIsMadeInAPrivateFolder();
    void unusableTempFolderIsReported_data();
    void unusableTempFolderIsReported();
    void removingWipesThePageAndFollowsNoLink();
    void foldersOfKilledRunsAreRemoved_data();
    void foldersOfKilledRunsAreRemoved();
    void folderGoesWhenItsProcessExits_data();
    void folderGoesWhenItsProcessExits();
};

void TempPageFilesTest::pageIsMadeInAPrivateFolder() {
    QTemporaryDir temp;
    const TempPageFiles first = createTempPageFiles(temp.path());
    const TempPageFiles second = createTempPageFiles(temp.path());

    QVERIFY(first.error.isEmpty());
    // Two calls in one process give different folders, so the name carries more than the process
    // number.
    QVERIFY(first.folder != second.folder);
    const QFileInfo folder(first.folder);
    QCOMPARE(folder.path(), temp.path());
    QVERIFY(folder.fileName().startsWith(QStringLiteral("quillmark-%1-").arg(::getpid())));
    // The folder is open to its owner only, 0700, and the page below is 0600.
    QCOMPARE(modeOf(first.folder), mode_t(0700));

    const QFileInfo page(first.html);
    QCOMPARE(page.path(), first.folder);
    QVERIFY(page.fileName().startsWith("tmp"));
    QVERIFY(page.fileName().endsWith(".html"));
    QVERIFY(page.isFile());
    QCOMPARE(modeOf(first.html), mode_t(0600));
    // The icon path is the page's path with html swapped for ico, and only the name is given: no
    // icon file is made.
    QCOMPARE(first.icon, first.html.chopped(4) + "ico");
    QVERIFY(!QFile::exists(first.icon));
}

void TempPageFilesTest::unusableTempFolderIsReported_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("reason");
    QTest::newRow("missing") << "no/such/folder" << ENOENT;
    QTest::newRow("a file") << "file" << ENOTDIR;
    // An empty folder name reports ENOENT rather than falling back to a relative path.
    QTest::newRow("none") << "" << ENOENT;
}

void TempPageFilesTest::unusableTempFolderIsReported() {
    QFETCH(QString, name);
    QFETCH(int, reason);
    QTemporaryDir temp;
    write(temp.filePath("file"), "x");
    const QString folder = name.isEmpty() ? QString() : temp.filePath(name);
    // Nothing may land in the current folder instead.
    const QString current = QDir::currentPath();
    // With the temp folder as the current folder, a file made from a relative path would show up
    // in the listing checked below.
    QVERIFY(QDir::setCurrent(temp.path()));

    const TempPageFiles files = createTempPageFiles(folder);

    QDir::setCurrent(current);
    // The message names the folder, then after a CRLF gives the system's text for the errno.
    QCOMPARE(files.error, QStringLiteral("一時フォルダ「%1」に印刷用のファイルを作れません。\r\n%2")
                              .arg(folder, qt_error_string(reason)));
    QVERIFY(files.html.isEmpty());
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"file"});
}

void TempPageFilesTest::removingWipesThePageAndFollowsNoLink() {
    QTemporaryDir temp;
    const TempPageFiles files = createTempPageFiles(temp.path());
    write(files.html, "\xEF\xBB\xBFsecret\r\n");
    write(files.icon, "icon");
    const QString other = temp.filePath("other.html");
    write(other, "keep");
    // A link inside the folder points at a file outside it; removal deletes the link but must not
    // wipe the file it points to.
    QVERIFY(QFile::link(other, files.folder + "/tmplink.html"));
    // What the page held, as one who still has it open would read it after the removal.
    const int page = ::open(QFile::encodeName(files.html).constData(), O_RDONLY);
    QVERIFY(page >= 0);

    removeTempPageFolder(files.folder);

    char held[32] = {};
    const ssize_t got = ::pread(page, held, sizeof held, 0);
    ::close(page);
    // The BOM and the line break stay, and each of the six letters becomes one mark.
    QCOMPARE(QByteArray(held, int(got)), QByteArray("\xEF\xBB\xBF??????\r\n"));
    QVERIFY(!QFileInfo::exists(files.folder));
    QCOMPARE(read(other), QByteArray("keep"));
}

void TempPageFilesTest::foldersOfKilledRunsAreRemoved_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("removed");
    QTest::newRow("its program is gone") << goneRun << false << false << true;
    QTest::newRow("its program runs")
        << QStringLiteral("quillmark-%1-AbC123").arg(::getpid()) << false << false << false;
    QTest::newRow("not named as ours") << "quillmark-AbC123" << false << false << false;
    // A process number of 0 is not taken as a gone run.
    QTest::newRow("process group number") << "quillmark-0-AbC123" << false << false << false;
    // A link named like a gone run's folder is kept, and the real folder behind it keeps its page.
    QTest::newRow("a link to a folder") << goneRun << true << false << false;
    QTest::newRow("another user's") << goneRun << false << true << false;
}

void TempPageFilesTest::foldersOfKilledRunsAreRemoved() {
    QFETCH(QString, name);
    QFETCH(bool, link);
    QFETCH(bool, otherOwner);
    QFETCH(bool, removed);
    QTemporaryDir temp;
    QTemporaryDir elsewhere;
    const QString folder = link ? elsewhere.path() : temp.filePath(name);
    QVERIFY(QDir().mkpath(folder));
    write(folder + "/tmpAbC123.html", "\xEF\xBB\xBFsecret");
    if (link)
        QVERIFY(QFile::link(folder, temp.filePath(name)));
    // Gives the folder to another user id; without the rights for that, the row is skipped.
    if (otherOwner && ::chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0)
        QSKIP("only the superuser can give a folder away");

    removeAbandonedPageFolders(temp.path());

    // Only in the removed row is the named entry gone; in every other row the page inside still
    // holds its text.
    QCOMPARE(!QFileInfo::exists(temp.filePath(name)), removed);
    if (!removed)
        QCOMPARE(read(folder + "/tmpAbC123.html"), QByteArray("\xEF\xBB\xBFsecret"));
}

void TempPageFilesTest::folderGoesWhenItsProcessExits_data() {
    QTest::addColumn<bool>("madeByTheExitingProcess");
    QTest::newRow("the process that made it") << true;
    QTest::newRow("a child forked from it") << false;
}

void TempPageFilesTest::folderGoesWhenItsProcessExits() {
    QFETCH(bool, madeByTheExitingProcess);
    QTemporaryDir temp;
    TempPageFiles ours;
    // In the fork row the parent makes and registers the folder, so the child inherits the
    // registration without having made the folder.
    if (!madeByTheExitingProcess) {
        ours = createTempPageFiles(temp.path());
        removeAtExit(ours.folder);
    }
    int report[2];
    QVERIFY(::pipe(report) == 0);
    const pid_t child = ::fork();
    // The child makes or inherits its files, reports the folder path through the pipe, and leaves
    // with std::exit so that exit handlers run.
    if (child == 0) {
        TempPageFiles files = ours;
        if (madeByTheExitingProcess) {
            files = createTempPageFiles(temp.path());
            removeAtExit(files.folder);
        }
        const QByteArray folder = QFile::encodeName(files.folder);
        [[maybe_unused]] const ssize_t written = ::write(report[1], folder.data(), folder.size());
        std::exit(0);
    }
    ::close(report[1]);
    // The read stops one byte short of the buffer, so the path stays null-terminated.
    char folder[4096] = {};
    const ssize_t got = ::read(report[0], folder, sizeof folder - 1);
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);

    QVERIFY(got > 0);
    // The folder is gone only when the exiting child registered it itself; a parent's folder
    // outlives its child's exit.
    QCOMPARE(QFileInfo::exists(QFile::decodeName(folder)), !madeByTheExitingProcess);
    removeTempPageFolder(ours.folder);
}

QTEST_GUILESS_MAIN(TempPageFilesTest)
#include "tst_temppagefiles.moc"
