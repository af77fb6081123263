/*
 * Checks that readStatementFile returns the bytes of a regular file and refuses everything else
 * with a two-line error: a first line, CR LF, then the path, or the temporary folder when a name
 * cannot be decoded. Each data row names a Kind. The test function builds that kind of entry in a
 * fresh QTemporaryDir, then calls readStatementFile while a ten-second Watchdog is held, and
 * compares either the value or the error text. Names Qt cannot decode are made with POSIX calls on
 * raw bytes, and a scope guard removes them because QTemporaryDir cannot.
 */
#include "core/statement/StatementFile.h"
#include "support/Watchdog.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Selects what the test puts at the path before reading. Missing puts nothing there.
enum class Kind {
    Regular,
    Fifo,
    LinkToDevice,
    Folder,
    Missing,
    Unreadable,
    OverSizeLimit,
    UndecodedName,
    UndecodedFolder,
};

// 256 << 20 is 268,435,456 bytes, the 256 MiB named in the expected message; OverSizeLimit makes a
// file one byte larger.
constexpr qint64 sizeLimit = qint64(256) << 20;

// The C library's wording for an errno value, decoded from the local 8-bit encoding, so expected
// messages embed the same text for ENOENT or EACCES.
QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// O_EXCL makes an existing name fail. A failed open or a short write aborts the whole test run
// through qFatal, not just the current row.
void writeRaw(const QByteArray& name, const QByteArray& bytes) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        qFatal("cannot write %s", name.constData());
    ::close(fd);
}

} // namespace

class TestStatementFile : public QObject {
    Q_OBJECT

private slots:
    void readsOnlyWhatCanBeAStatement_data();
    void readsOnlyWhatCanBeAStatement();
};

// An empty message column means the read must succeed and return the written content.
void TestStatementFile::readsOnlyWhatCanBeAStatement_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    // The first line of the message; the path, or for a bad name its folder, follows. Empty
    // when the file is read.
    QTest::addColumn<QString>("message");

    const QString notRegular = u"ファイルを開けません（通常のファイルではありません）"_qs;
    const QString notUtf8 =
        u"このフォルダーの中の名前が UTF-8 として正しくないため、ファイルを開けません"_qs;

    QTest::newRow("statement") << Kind::Regular << u"202501meisai.csv"_qs << QString();
    // A name that really holds U+FFFD must still be read, unlike the undecodable names below that
    // Qt also shows with U+FFFD.
    QTest::newRow("name holding U+FFFD itself")
        << Kind::Regular << u"明細\uFFFD.csv"_qs << QString();
    QTest::newRow("FIFO") << Kind::Fifo << u"x.csv"_qs << notRegular;
    // /dev/zero never ends, so only a refusal before reading lets this row finish before the
    // watchdog limit.
    QTest::newRow("link to /dev/zero") << Kind::LinkToDevice << u"x.csv"_qs << notRegular;
    QTest::newRow("folder") << Kind::Folder << u"x.csv"_qs << notRegular;
    QTest::newRow("missing") << Kind::Missing << u"x.csv"_qs
                             << u"ファイルを開けません（"_qs + reason(ENOENT) + u"）"_qs;
    QTest::newRow("unreadable") << Kind::Unreadable << u"x.csv"_qs
                                << u"ファイルを開けません（"_qs + reason(EACCES) + u"）"_qs;
    QTest::newRow("over the size limit")
        << Kind::OverSizeLimit << u"x.csv"_qs
        << u"ファイルが大きすぎるため開けません（上限 256 MiB）"_qs;
    // The name column is empty here; the test builds these paths from raw bytes instead.
    QTest::newRow("file name not UTF-8") << Kind::UndecodedName << QString() << notUtf8;
    QTest::newRow("folder name not UTF-8") << Kind::UndecodedFolder << QString() << notUtf8;
}

void TestStatementFile::readsOnlyWhatCanBeAStatement() {
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray content = "\"本人\",\"ショッピング\"\r\n";
    QString path = dir.filePath(name);
    const QByteArray encoded = QFile::encodeName(path);
    // This becomes the message's second line: the path itself, or the folder for undecodable
    // names.
    QString shownAfter = path;
    // QTemporaryDir cannot remove what Qt cannot name.
    QByteArrayList rawNames;
    // The guard runs on every exit, including early returns from QCOMPARE or QSKIP. It removes
    // names in list order, so a file must come before its folder.
    const auto removeRawNames = qScopeGuard([&] {
        for (const QByteArray& raw : rawNames)
            ::remove(raw.constData());
    });

    switch (kind) {
    case Kind::Regular:
        writeRaw(encoded, content);
        break;
    case Kind::Fifo:
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        break;
    case Kind::LinkToDevice:
        QCOMPARE(::symlink("/dev/zero", encoded.constData()), 0);
        break;
    case Kind::Folder:
        QVERIFY(QDir(dir.path()).mkdir(name));
        break;
    case Kind::Missing:
        break;
    case Kind::Unreadable:
        // Mode 0 does not stop root, so this row could not fail as expected.
        if (::geteuid() == 0)
            QSKIP("root reads the file whatever its mode");
        writeRaw(encoded, content);
        QCOMPARE(::chmod(encoded.constData(), 0), 0);
        break;
    case Kind::OverSizeLimit: {
        // Sparse: the size is there, the disk blocks are not.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(sizeLimit + 1));
        break;
    }
    case Kind::UndecodedName: {
        // 明細 in code page 932: not UTF-8, so Qt shows it as U+FFFD.
        const QByteArray raw = folder + "/\x96\xbe\x8d\xd7.csv";
        writeRaw(raw, content);
        rawNames = {raw};
        // The reader gets the text Qt decodes from the raw name, not bytes that name the file on
        // disk.
        path = QFile::decodeName(raw);
        shownAfter = dir.path();
        break;
    }
    case Kind::UndecodedFolder: {
        const QByteArray raw = folder + "/\x96\xbe\x8d\xd7";
        QCOMPARE(::mkdir(raw.constData(), 0700), 0);
        writeRaw(raw + "/202501meisai.csv", content);
        // File before folder, because ::remove cannot delete a folder that is not empty.
        rawNames = {raw + "/202501meisai.csv", raw};
        path = QFile::decodeName(raw + "/202501meisai.csv");
        shownAfter = dir.path();
        break;
    }
    }

    // Held across the read, which could block on a FIFO with no writer or never end on a device.
    const Watchdog watchdog(std::chrono::seconds(10));
    const Result<QByteArray> read = readStatementFile(path);
    if (message.isEmpty()) {
        QVERIFY2(read, qPrintable(read.error()));
        QCOMPARE(read.value(), content);
        return;
    }
    QVERIFY(!read);
    // The error must be the message, then CR LF, then the path or folder.
    QCOMPARE(read.error(), message + u"\r\n"_qs + shownAfter);
}

QTEST_GUILESS_MAIN(TestStatementFile)
#include "tst_statementfile.moc"
