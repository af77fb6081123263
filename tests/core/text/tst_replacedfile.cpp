/*
 * Checks replaceFile, which writes bytes with a given mode at a path. Whatever stood there before
 * (nothing, a regular file, a link to a file, or a dangling link), afterwards the path is a
 * regular file with the new bytes and mode 0600, and a link's target keeps its old contents. When
 * the path is a directory, the call fails with an error text and leaves the directory as it was.
 */
#include "core/text/ReplacedFile.h"
#include "support/FileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// A file written on the user's behalf replaces what stands at its path, a planted link included,
// and never writes through it.
class TestReplacedFile : public QObject {
    Q_OBJECT

    static QByteArray contents(const QString& path) {
        // An unopenable or missing file reads as "(none)", so absence compares unequal to anything
        // written.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

private slots:
    void replacesWhateverStandsThere_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("nothing") << u"none"_qs;
        QTest::newRow("a file") << u"regular"_qs;
        QTest::newRow("a link to a file") << u"link"_qs;
        QTest::newRow("a link to nowhere") << u"dangling"_qs;
    }
    void replacesWhateverStandsThere() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString out = dir.filePath(u"out.html"_qs);
        const QString target = dir.filePath(u"target"_qs);
        // For a link the old contents go into the link's target; for a regular file they go into
        // the output path itself.
        if (kind == u"regular" || kind == u"link") {
            QFile file(kind == u"regular" ? out : target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("mine");
        }
        // The link is made at out pointing to target; in the dangling case target is never
        // created.
        if (kind == u"link" || kind == u"dangling")
            QVERIFY(QFile::link(target, out));

        QVERIFY(replaceFile(out, "page", 0600));

        QVERIFY(!QFileInfo(out).isSymLink());
        QCOMPARE(contents(out), QByteArray("page"));
        QCOMPARE(modeOf(out), mode_t(0600));
        // A linked target keeps "mine". With a dangling link the target must still not exist,
        // which shows the write did not go through the link.
        QCOMPARE(contents(target), kind == u"link" ? QByteArray("mine") : QByteArray("(none)"));
        // Hidden and system entries are listed too, so a leftover temporary file would be counted:
        // only out, plus target in the link case.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                 kind == u"link" ? 2 : 1);
    }

    void failureLeavesWhatWasThere() {
        QTemporaryDir dir;
        const QString out = dir.filePath(u"out.html"_qs);
        QVERIFY(QDir(dir.path()).mkdir(u"out.html"_qs));
        const Result<void> written = replaceFile(out, "page", 0600);
        QVERIFY(!written);
        QVERIFY(!written.error().isEmpty());
        QVERIFY(QFileInfo(out).isDir());
        // Not even a temporary file may remain after the failed write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestReplacedFile)
#include "tst_replacedfile.moc"
