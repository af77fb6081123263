#include "core/shortcut/DesktopEntry.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Launchers the program writes for itself: the program's path survives any character in the
// Exec line, and the desktop's own checker accepts the files.
class TestDesktopEntry : public QObject {
    Q_OBJECT

private slots:
    void execQuoting_data();
    void execQuoting();
    void entriesPassTheDesktopsChecker_data();
    void entriesPassTheDesktopsChecker();
};

void TestDesktopEntry::execQuoting_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec"); // the Exec value as it stands in the file
    QTest::newRow("plain") << u"/usr/bin/quillmark"_qs << u"/usr/bin/quillmark"_qs;
    QTest::newRow("blank") << u"/opt/my apps/quillmark"_qs << u"\"/opt/my apps/quillmark\""_qs;
    QTest::newRow("double quote") << u"/opt/a\"b/quillmark"_qs << u"\"/opt/a\\\\\"b/quillmark\""_qs;
    QTest::newRow("dollar") << u"/opt/$HOME/quillmark"_qs << u"\"/opt/\\\\$HOME/quillmark\""_qs;
    QTest::newRow("backslash") << u"/opt/a\\b/quillmark"_qs << u"\"/opt/a\\\\\\\\b/quillmark\""_qs;
    QTest::newRow("backquote") << u"/opt/a`b/quillmark"_qs << u"\"/opt/a\\\\`b/quillmark\""_qs;
    QTest::newRow("percent") << u"/opt/100%/quillmark"_qs << u"/opt/100%%/quillmark"_qs;
    QTest::newRow("percent quoted")
        << u"/opt/100% off/quillmark"_qs << u"\"/opt/100%% off/quillmark\""_qs;
    QTest::newRow("Japanese") << u"/home/山田/quillmark"_qs << u"/home/山田/quillmark"_qs;
}

void TestDesktopEntry::execQuoting() {
    QFETCH(QString, program);
    QFETCH(QString, exec);
    DesktopEntry entry;
    entry.program = program;
    const QString text = QString::fromUtf8(desktopEntryText(entry));
    QVERIFY2(text.contains(u"\nExec="_qs + exec + u'\n'), qPrintable(text));
}

void TestDesktopEntry::entriesPassTheDesktopsChecker_data() {
    QTest::addColumn<bool>("opensCsvFiles");
    QTest::newRow("launcher") << false;
    QTest::newRow("Open With entry") << true;
}

void TestDesktopEntry::entriesPassTheDesktopsChecker() {
    QFETCH(bool, opensCsvFiles);
    const QString checker = QStandardPaths::findExecutable(u"desktop-file-validate"_qs);
    if (checker.isEmpty())
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    QTemporaryDir folder;
    const QString path = folder.filePath(u"quillmark.desktop"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        desktopEntryText({u"クイルマーク"_qs, u"2025/02/26 14:05:09 Created by quillmark V1.7"_qs,
                          u"/opt/my \"apps\"/$x\\y/100%/quillmark"_qs, u"/tmp/"_qs,
                          u"example.sorlumen.Quillmark"_qs, opensCsvFiles}));
    file.close();

    QProcess check;
    check.start(checker, {path});
    QVERIFY(check.waitForFinished());
    QVERIFY2(check.exitCode() == 0 && check.readAllStandardOutput().isEmpty(),
             qPrintable(QString::fromUtf8(check.readAllStandardError())));
}

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
