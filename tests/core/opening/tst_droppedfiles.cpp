/*
 * Feeds text/uri-list bytes to parseUriList and checks which entries become local paths and which
 * stay as addresses, each list kept in dropped order.
 */
#include "core/opening/DroppedFiles.h"

#include <QTest>

class TestDroppedFiles : public QObject {
    Q_OBJECT

private slots:
    void keepsLocalFiles_data();
    void keepsLocalFiles();
};

void TestDroppedFiles::keepsLocalFiles_data() {
    QTest::addColumn<QByteArray>("uriList");
    QTest::addColumn<QStringList>("localFiles");
    QTest::addColumn<QStringList>("otherAddresses");

    QTest::newRow("one file") << QByteArray("file:///home/u/a.csv\r\n")
                              << QStringList{"/home/u/a.csv"} << QStringList{};
    // Lines starting with '#' and empty lines are skipped.
    QTest::newRow("comment and blank lines")
        << QByteArray("# from the file manager\r\n\r\nfile:///a.csv\r\n") << QStringList{"/a.csv"}
        << QStringList{};
    // A line may end in a bare line feed, or in nothing at all at the end of the data.
    QTest::newRow("line feeds only, in dropped order")
        << QByteArray("file:///b.csv\nfile:///a.csv") << QStringList{"/b.csv", "/a.csv"}
        << QStringList{};
    // Percent escapes are decoded as UTF-8, including the space and the '#'.
    QTest::newRow("percent-encoded name")
        << QByteArray("file:///home/u/%E6%98%8E%E7%B4%B0%20%231.csv\r\n")
        << QStringList{u"/home/u/明細 #1.csv"_qs} << QStringList{};
    // Bytes that are not UTF-8 come out as U+FFFD, which the reader recognises.
    QTest::newRow("name in code page 932")
        << QByteArray("file:///home/u/%96%BE%8D%D7.csv\r\n")
        << QStringList{u"/home/u/\uFFFD\uFFFD\uFFFD\uFFFD.csv"_qs} << QStringList{};
    // A host of localhost counts as this machine. Any other host, or any scheme other than file,
    // is kept verbatim as an address.
    QTest::newRow("this machine by name")
        << QByteArray("file://localhost/a.csv\r\n") << QStringList{"/a.csv"} << QStringList{};
    QTest::newRow("other machines and schemes")
        << QByteArray("file://server/share/a.csv\r\nsmb://nas/a.csv\r\nhttps://x.jp/a.csv\r\n")
        << QStringList{}
        << QStringList{"file://server/share/a.csv", "smb://nas/a.csv", "https://x.jp/a.csv"};
    // A file: URI without "//" and an absolute path gives no local file, so these stay as
    // addresses too.
    QTest::newRow("a relative path is no local file")
        << QByteArray("file:a.csv\r\nfile:../b.csv\r\n") << QStringList{}
        << QStringList{"file:a.csv", "file:../b.csv"};
}

void TestDroppedFiles::keepsLocalFiles() {
    QFETCH(QByteArray, uriList);
    QFETCH(QStringList, localFiles);
    QFETCH(QStringList, otherAddresses);
    const DroppedFiles dropped = parseUriList(uriList);
    QCOMPARE(dropped.localFiles, localFiles);
    QCOMPARE(dropped.otherAddresses, otherAddresses);
}

QTEST_APPLESS_MAIN(TestDroppedFiles)
#include "tst_droppedfiles.moc"
