/*
 * Checks shortcutTarget, which turns a path into the file it stands for, and parseShellLink, which
 * reads the bytes of a Windows shell link. Shell links are built with ShellLinkBuilder, symbolic
 * links with symlink, and desktop entries as text. Each is written into one temporary folder next
 * to the CSV files it may point at, then resolved. Damaged or truncated link bytes must be refused
 * by the parser, and shortcutTarget then returns the link's own path, as it does for anything it
 * cannot follow. cleanup deletes and recreates the folder so each test starts empty.
 */
#include "ShellLinkBuilder.h"
#include "core/shortcut/ShellLink.h"
#include "core/shortcut/ShortcutTarget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// This is a builder with nothing but the relative path set.
ShellLinkBuilder relativeLink(const QString& relativePath) {
    ShellLinkBuilder link;
    link.relativePath = relativePath;
    return link;
}

// The base and suffix are raw code-page bytes in LinkInfo, and the reader joins them into one path
// (see the last check of refusesEveryTruncation).
ShellLinkBuilder localLink(const QByteArray& base, const QByteArray& suffix = {}) {
    ShellLinkBuilder link;
    link.linkInfo = true;
    link.localBasePath = base;
    link.commonPathSuffix = suffix;
    return link;
}

// replace() swaps exactly with.size() bytes, so the link keeps its length and only the targeted
// field changes. For example, patching four bytes at 0 rewrites the header size field alone.
QByteArray patched(QByteArray bytes, qsizetype at, QByteArrayView with) {
    bytes.replace(at, with.size(), with.toByteArray());
    return bytes;
}

// This produces the four-byte form the builder itself writes, so a patch matches the field layout.
QByteArray u32(quint32 value) {
    QByteArray bytes;
    ShellLinkBuilder::appendU32(bytes, value);
    return bytes;
}

} // namespace

class TestShortcutTarget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void followsShellLink_data();
    void followsShellLink();
    void refusesDamagedShellLink_data();
    void refusesDamagedShellLink();
    void refusesEveryTruncation();
    void followsSymlinks_data();
    void followsSymlinks();
    void followsDesktopEntry_data();
    void followsDesktopEntry();
    void keepsOtherPaths_data();
    void keepsOtherPaths();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Parent folders are created first so names like "links/明細.lnk" work.
    QString write(const QString& name, const QByteArray& bytes) const;
    // Only the existence of these files matters; the CSV line is there so they are not empty.
    void touch(const QStringList& names) const {
        for (const QString& name : names)
            write(name, "\"本人\",\"ショッピング\"\r\n");
    }

    QTemporaryDir m_dir;
};

void TestShortcutTarget::initTestCase() {
    QVERIFY(m_dir.isValid());
}

// removeRecursively removes the folder itself, so mkpath recreates it and m_dir's path stays valid
// for the next test.
void TestShortcutTarget::cleanup() {
    QVERIFY(QDir(m_dir.path()).removeRecursively());
    QVERIFY(QDir().mkpath(m_dir.path()));
}

QString TestShortcutTarget::write(const QString& name, const QByteArray& bytes) const {
    const QString file = path(name);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    // qFatal stops the whole run rather than let a case go on without its files.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file));
    return file;
}

// Each row gives link bytes, where the link goes, the files to create and the expected result,
// which is a target path or the link itself.
void TestShortcutTarget::followsShellLink_data() {
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QString>("linkName");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");
    const QString dir = m_dir.path();

    // The local path points nowhere, so the result can only come from the relative path, resolved
    // beside the link.
    ShellLinkBuilder beside = localLink("/nowhere/202501meisai.csv");
    beside.relativePath = u".\\202501meisai.csv"_qs;
    QTest::newRow("relative path beside the link")
        << beside.build() << u"明細.lnk"_qs << QStringList{"202501meisai.csv"}
        << dir + u"/202501meisai.csv"_qs;

    // The link sits in links/, so ".." must climb from the link's folder, not from the working
    // directory.
    QTest::newRow("relative path from the link's folder")
        << relativeLink(u"..\\data\\202501meisai.csv"_qs).build() << u"links/明細.lnk"_qs
        << QStringList{"data/202501meisai.csv"} << dir + u"/data/202501meisai.csv"_qs;

    // The relative file beside the link is missing, so the reader falls back to base plus suffix:
    // dir + "/data/" + "202501meisai.csv".
    ShellLinkBuilder moved = localLink((dir + u"/data/"_qs).toUtf8(), "202501meisai.csv");
    moved.relativePath = u".\\202501meisai.csv"_qs;
    QTest::newRow("local path with suffix when the relative file is gone")
        << moved.build() << u"明細.lnk"_qs << QStringList{"data/202501meisai.csv"}
        << dir + u"/data/202501meisai.csv"_qs;

    // The ANSI path names a missing folder, so the result proves the Unicode path wins. The empty
    // Unicode suffix means the base alone is the whole path.
    ShellLinkBuilder unicodeBase = localLink("/ansi/202501meisai.csv");
    unicodeBase.localBasePathUnicode = dir + u"/明細/202501.csv"_qs;
    unicodeBase.commonPathSuffixUnicode = QString();
    QTest::newRow("Unicode local path over the ANSI one")
        << unicodeBase.build() << u"明細.lnk"_qs << QStringList{"明細/202501.csv"}
        << dir + u"/明細/202501.csv"_qs;

    // 表 and ソ end in the byte of a backslash in code page 932.
    QTest::newRow("ANSI local path in code page 932")
        << localLink(ShellLinkBuilder::cp932(dir + u"/表ソ明細.csv"_qs)).build() << u"明細.lnk"_qs
        << QStringList{"表ソ明細.csv"} << dir + u"/表ソ明細.csv"_qs;

    // With unicode off, every string is stored in the code page. The name string comes before the
    // relative path, so the reader must step over a multibyte name correctly to reach it.
    ShellLinkBuilder ansiStrings = relativeLink(u".\\表ソ明細.csv"_qs);
    ansiStrings.unicode = false;
    ansiStrings.name = u"ご利用明細"_qs;
    QTest::newRow("ANSI relative path in code page 932")
        << ansiStrings.build() << u"明細.lnk"_qs << QStringList{"表ソ明細.csv"}
        << dir + u"/表ソ明細.csv"_qs;

    // Every optional part around the relative path is present, so each one must be skipped by its
    // own size.
    ShellLinkBuilder everything = relativeLink(u".\\202501meisai.csv"_qs);
    everything.idList = QByteArray(20, '\x11') + QByteArray(2, '\0');
    everything.name = u"ご利用明細"_qs;
    everything.workingDir = u"C:\\Users\\x"_qs;
    everything.arguments = u"/open"_qs;
    everything.iconLocation = u"%SystemRoot%\\system32\\shell32.dll"_qs;
    QTest::newRow("id list and the strings around the relative path")
        << everything.build() << u"明細.lnk"_qs << QStringList{"202501meisai.csv"}
        << dir + u"/202501meisai.csv"_qs;

    // A link that names no file here stays itself, so that the reader names it.
    QTest::newRow("drive path gives the link")
        << localLink("C:\\Users\\x\\202501meisai.csv").build() << u"明細.lnk"_qs
        << QStringList{"202501meisai.csv"} << dir + u"/明細.lnk"_qs;

    // Unlike the drive path, an absolute path of this system is returned even when nothing exists
    // there.
    QTest::newRow("missing absolute path is kept for the reader to report")
        << localLink("/home/x/202501meisai.csv").build() << u"明細.lnk"_qs << QStringList{}
        << u"/home/x/202501meisai.csv"_qs;

    // The LinkInfo names a file that exists, but the ForceNoLinkInfo flag makes the reader ignore
    // it, and there is no relative path.
    ShellLinkBuilder forced = localLink((dir + u"/202501meisai.csv"_qs).toUtf8());
    forced.forceNoLinkInfo = true;
    QTest::newRow("LinkInfo set aside by its flag gives the link")
        << forced.build() << u"明細.lnk"_qs << QStringList{"202501meisai.csv"}
        << dir + u"/明細.lnk"_qs;

    // A suffix alone, with no local base path, is not enough to name a file.
    ShellLinkBuilder network;
    network.linkInfo = true;
    network.commonPathSuffix = "202501meisai.csv";
    QTest::newRow("no local path gives the link")
        << network.build() << u"明細.lnk"_qs << QStringList{"202501meisai.csv"}
        << dir + u"/明細.lnk"_qs;
}

// The target files are created before the link, so a match depends on what exists on disk.
void TestShortcutTarget::followsShellLink() {
    QFETCH(QByteArray, link);
    QFETCH(QString, linkName);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    touch(files);
    const QString file = write(linkName, link);

    QCOMPARE(shortcutTarget(file), expected);
}

// The offsets come from the builder, so each patch hits the intended field of a valid link. Inside
// LinkInfo, info + 4 is the header size and info + 0x10 is the local base path offset.
void TestShortcutTarget::refusesDamagedShellLink_data() {
    QTest::addColumn<QByteArray>("bytes");

    const ShellLinkBuilder local = [] {
        ShellLinkBuilder link = localLink("C:\\data\\", "202501meisai.csv");
        link.relativePath = u".\\202501meisai.csv"_qs;
        return link;
    }();
    const QByteArray good = local.build();
    const qsizetype info = local.linkInfoOffset();
    const qsizetype infoSize = local.buildLinkInfo().size();

    QTest::newRow("header size") << patched(good, 0, u32(0x4D));
    QTest::newRow("class id") << patched(good, 4, "\x02");
    QTest::newRow("LinkInfo past the end") << patched(good, info, u32(0xFFFFFFF0));
    QTest::newRow("LinkInfo smaller than its header") << patched(good, info, u32(8));
    // Only the two header sizes defined for LinkInfo are accepted, and 0x20 is neither.
    QTest::newRow("LinkInfo header of no known size") << patched(good, info + 4, u32(0x20));
    QTest::newRow("LinkInfo header past LinkInfo") << patched(good, info + 4, u32(0x1000));
    QTest::newRow("local path past LinkInfo") << patched(good, info + 0x10, u32(0x7FFFFFFF));
    QTest::newRow("local path inside the header") << patched(good, info + 0x10, u32(4));
    // The bytes after LinkInfo hold zeros, which must not end its last string.
    QTest::newRow("suffix without its end") << patched(good, info + infoSize - 1, "x");
    // The two bytes right after LinkInfo are the character count of the relative path; 0xFFFF runs
    // past the data.
    QTest::newRow("relative path past the end") << patched(good, info + infoSize, "\xFF\xFF");

    ShellLinkBuilder unicodeSuffix = localLink("C:\\data\\");
    unicodeSuffix.commonPathSuffixUnicode = u"202501meisai.csv"_qs;
    const QByteArray unicodeGood = unicodeSuffix.build();
    const qsizetype unicodeEnd =
        unicodeSuffix.linkInfoOffset() + unicodeSuffix.buildLinkInfo().size();
    // The last two bytes of LinkInfo end the Unicode suffix, so overwriting them leaves it
    // unterminated.
    QTest::newRow("Unicode suffix without its end") << patched(unicodeGood, unicodeEnd - 2, "xx");

    ShellLinkBuilder ansi = relativeLink(u".\\202501meisai.csv"_qs);
    ansi.unicode = false;
    // With no id list and no LinkInfo, the string data starts at 0x4C, right after the header.
    // That first count is set beyond the remaining bytes.
    QTest::newRow("ANSI string past the end") << patched(ansi.build(), 0x4C, "\x40\x00");

    ShellLinkBuilder items = relativeLink(u".\\202501meisai.csv"_qs);
    items.idList = QByteArray(20, '\x11') + QByteArray(2, '\0');
    // With an id list, offset 0x4C holds its size, here set past the end.
    QTest::newRow("id list past the end") << patched(items.build(), 0x4C, "\xFF\xFF");
}

// The relative path would find the CSV that touch creates, so getting the .lnk path back proves
// the bytes were refused.
void TestShortcutTarget::refusesDamagedShellLink() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!parseShellLink(bytes));
    touch({"202501meisai.csv"});
    const QString file = write(u"明細.lnk"_qs, bytes);
    QCOMPARE(shortcutTarget(file), file);
}

// Every section is filled in so that each prefix cuts through some field, and the parser must
// refuse all of them.
void TestShortcutTarget::refusesEveryTruncation() {
    ShellLinkBuilder link = localLink("C:\\data\\", "202501meisai.csv");
    link.localBasePathUnicode = u"C:\\data\\"_qs;
    link.commonPathSuffixUnicode = u"202501meisai.csv"_qs;
    link.idList = QByteArray(20, '\x11') + QByteArray(2, '\0');
    link.name = u"ご利用明細"_qs;
    link.relativePath = u".\\202501meisai.csv"_qs;
    link.iconLocation = u"C:\\x.ico"_qs;
    const QByteArray bytes = link.build();
    // The last four bytes are the end of the extra data, which the reader does not need.
    const qsizetype complete = bytes.size() - 4;

    for (qsizetype size = 0; size < complete; ++size) {
        // A copy, so that a read past the end lands outside the allocation.
        const QByteArray cut = bytes.first(size);
        if (parseShellLink(cut))
            QFAIL(qPrintable(u"accepted %1 of %2 bytes"_qs.arg(size).arg(bytes.size())));
    }
    // At full length, every field must read back whole.
    const auto parsed = parseShellLink(bytes.first(complete));
    QVERIFY(parsed);
    QCOMPARE(parsed->name, u"ご利用明細"_qs);
    QCOMPARE(parsed->relativePath, u".\\202501meisai.csv"_qs);
    QCOMPARE(parsed->iconLocation, u"C:\\x.ico"_qs);
    QCOMPARE(parsed->localBasePath + parsed->commonPathSuffix, u"C:\\data\\202501meisai.csv"_qs);
}

// The rows cover a chain, a relative target, an absolute target, a dangling link and a two-link
// loop.
void TestShortcutTarget::followsSymlinks_data() {
    QTest::addColumn<QStringList>("links"); // link name, target, link name, target, ...
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");
    const QString dir = m_dir.path();

    QTest::newRow("chain of links")
        << QStringList{"a.csv", "b.csv", "b.csv", "data/202501meisai.csv"}
        << QStringList{"data/202501meisai.csv"} << dir + u"/data/202501meisai.csv"_qs;
    QTest::newRow("relative target from the link's folder")
        << QStringList{"links/明細.csv", "../data/202501meisai.csv"}
        << QStringList{"data/202501meisai.csv"} << dir + u"/data/202501meisai.csv"_qs;
    QTest::newRow("absolute target")
        << QStringList{"a.csv", dir + u"/data/202501meisai.csv"_qs}
        << QStringList{"data/202501meisai.csv"} << dir + u"/data/202501meisai.csv"_qs;
    QTest::newRow("dangling link gives the missing target")
        << QStringList{"a.csv", "gone.csv"} << QStringList{} << dir + u"/gone.csv"_qs;
    QTest::newRow("loop gives the link itself")
        << QStringList{"a.csv", "b.csv", "b.csv", "a.csv"} << QStringList{} << dir + u"/a.csv"_qs;
}

// Targets are stored as given, so a relative target stays relative to the link's folder.
void TestShortcutTarget::followsSymlinks() {
    QFETCH(QStringList, links);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    touch(files);
    for (qsizetype i = 0; i < links.size(); i += 2) {
        QDir().mkpath(QFileInfo(path(links[i])).path());
        QCOMPARE(::symlink(QFile::encodeName(links[i + 1]).constData(),
                           QFile::encodeName(path(links[i])).constData()),
                 0);
    }

    QCOMPARE(shortcutTarget(path(links.first())), expected);
}

// Rows cover a Link entry with a file URL or a web URL, and Application entries whose Exec line
// names a file. Anything that does not name a file gives the entry itself.
void TestShortcutTarget::followsDesktopEntry_data() {
    // %DIR% stands for the test's folder, %SELF% for the entry's own path.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");

    // The percent-encoded UTF-8 in the URL must be decoded, with %20 giving the space.
    QTest::newRow("file URL with a Japanese name")
        << u"[Desktop Entry]\nType=Link\nName=明細\n"
           "URL=file://%DIR%/%E6%98%8E%E7%B4%B0%202025.csv\n"_qs
        << QStringList{"明細 2025.csv"} << u"%DIR%/明細 2025.csv"_qs;
    QTest::newRow("web address") << u"[Desktop Entry]\nType=Link\nName=明細\n"
                                    "URL=https://www.example.com/202501meisai.csv\n"_qs
                                 << QStringList{} << u"%SELF%"_qs;
    // The backslash is doubled once for the value and escapes the dollar sign for the command.
    QTest::newRow("quoted file argument")
        << u"[Desktop Entry]\nType=Application\nName=明細\n"
           "Exec=quillmark --new \"%DIR%/明細 \\\\$1.csv\" %F\n"_qs
        << QStringList{"明細 $1.csv"} << u"%DIR%/明細 $1.csv"_qs;
    // The program itself is never taken, and a missing argument is skipped for the next one that
    // exists.
    QTest::newRow("first existing path after the program")
        << u"[Desktop Entry]\nType=Application\nExec=/bin/sh %DIR%/gone.csv %DIR%/a.csv\n"_qs
        << QStringList{"a.csv"} << u"%DIR%/a.csv"_qs;
    // The %u field code is skipped, and the file URL argument is turned into a path.
    QTest::newRow("file URL argument")
        << u"[Desktop Entry]\nType=Application\nExec=quillmark %u file://%DIR%/a.csv\n"_qs
        << QStringList{"a.csv"} << u"%DIR%/a.csv"_qs;
    QTest::newRow("program alone") << u"[Desktop Entry]\nType=Application\nExec=/bin/sh %f\n"_qs
                                   << QStringList{} << u"%SELF%"_qs;
    QTest::newRow("other groups are not read")
        << u"[Desktop Entry]\nType=Application\nExec=quillmark %F\n\n"
           "[Desktop Action open]\nExec=quillmark %DIR%/a.csv\n"_qs
        << QStringList{"a.csv"} << u"%SELF%"_qs;
    QTest::newRow("no desktop entry group")
        << u"[Something]\nType=Link\nURL=file://%DIR%/a.csv\n"_qs << QStringList{"a.csv"}
        << u"%SELF%"_qs;
    QTest::newRow("folder entry") << u"[Desktop Entry]\nType=Directory\nName=明細\n"_qs
                                  << QStringList{} << u"%SELF%"_qs;
}

// Placeholders in the entry are replaced before writing. %SELF% in the expectation can only be
// replaced afterwards, once the entry's path is known.
void TestShortcutTarget::followsDesktopEntry() {
    QFETCH(QString, entry);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    touch(files);
    const QString file =
        write(u"明細.desktop"_qs, QString(entry).replace(u"%DIR%"_qs, m_dir.path()).toUtf8());
    expected.replace(u"%DIR%"_qs, m_dir.path()).replace(u"%SELF%"_qs, file);

    QCOMPARE(shortcutTarget(file), expected);
}

// QByteArray() is null, unlike an empty literal, which is how the folder row is told apart.
void TestShortcutTarget::keepsOtherPaths_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // a folder when null
    QTest::newRow("statement file")
        << u"202501meisai.csv"_qs << QByteArray(",,\"今回のお支払日\",\" 2025/01/10\"\r\n");
    // The size argument keeps the embedded zeros. These bytes open like a shell link header, since
    // 'L' is 0x4C, but the rest is text, so the parser must refuse it.
    QTest::newRow("text named .lnk") << u"明細.lnk"_qs << QByteArray("L\0\0\0 not a link", 16);
    QTest::newRow("folder") << u"明細"_qs << QByteArray();
}

void TestShortcutTarget::keepsOtherPaths() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    if (content.isNull())
        QVERIFY(QDir(m_dir.path()).mkdir(name));
    else
        write(name, content);

    // A path that does not exist also comes back unchanged.
    QCOMPARE(shortcutTarget(path(name)), path(name));
    QCOMPARE(shortcutTarget(path(u"missing.csv"_qs)), path(u"missing.csv"_qs));
}

QTEST_GUILESS_MAIN(TestShortcutTarget)
#include "tst_shortcuttarget.moc"
