/*
 * Tests the help tab's functions with fixed inputs and no window. The Ukraine clock text is
 * checked for moments either side of each daylight-saving change. The scale is checked both on its
 * own and inside the version text. The manual search runs in a temporary folder tree.
 */
#include "core/help/HelpFile.h"
#include "core/help/UkraineTime.h"
#include "core/help/VersionText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The help tab's rules: where the manual is found, the version dialog's screen scale and its
// clock of Ukraine around the changes of daylight-saving time.
class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void ukraineClock_data();
    void ukraineClock();
    void screenScale_data();
    void screenScale();
    void helpFileSearch_data();
    void helpFileSearch();
};

void TestHelp::ukraineClock_data() {
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QString>("text");

    // The last Sundays of 2025: 30 March and 26 October.
    QTest::newRow("March, noon UTC: summer time")
        << QDateTime(QDate(2025, 3, 30), QTime(12, 0), Qt::UTC)
        << u"Peace for Ukraine\r\n30 березня 2025 неділя 15:00, Ukraine Standard Time (in Daylight "
           u"Saving Time)"_qs;
    // Before the change the offset is two hours, so 00:30 UTC reads 02:30. The noon row above, at
    // three hours, reads 15:00. Only the summer text carries the daylight-saving suffix.
    QTest::newRow("March, 00:30 UTC: still standard time")
        << QDateTime(QDate(2025, 3, 30), QTime(0, 30), Qt::UTC)
        << u"Peace For Ukraine\r\n30 березня 2025 неділя 02:30, Ukraine Standard Time"_qs;
    // The offset is still three hours before the autumn change, so 01:30 UTC reads 04:30.
    QTest::newRow("October, 01:30 UTC: still summer time")
        << QDateTime(QDate(2025, 10, 26), QTime(1, 30), Qt::UTC)
        << u"Peace for Ukraine\r\n26 жовтня 2025 неділя 04:30, Ukraine Standard Time (in Daylight "
           u"Saving Time)"_qs;
    // From 02:00 UTC the offset is two hours again, so the clock reads 04:00, earlier than in the
    // row before.
    QTest::newRow("October, 02:00 UTC: standard time again")
        << QDateTime(QDate(2025, 10, 26), QTime(2, 0), Qt::UTC)
        << u"Peace For Ukraine\r\n26 жовтня 2025 неділя 04:00, Ukraine Standard Time"_qs;
}

void TestHelp::ukraineClock() {
    QFETCH(QDateTime, utc);
    QFETCH(QString, text);
    QCOMPARE(GetUkraineTimeText(utc), text);
    // The same moment on a local clock elsewhere gives the same text.
    QCOMPARE(GetUkraineTimeText(utc.toOffsetFromUtc(9 * 3600)), text);
}

void TestHelp::screenScale_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("scale");
    // The scale is the dpi as a percentage of 96: 120 × 100 / 96 = 125, and 168 gives 175.
    QTest::newRow("96") << 96 << 100;
    QTest::newRow("120") << 120 << 125;
    QTest::newRow("144") << 144 << 150;
    QTest::newRow("168") << 168 << 175;
}

void TestHelp::screenScale() {
    QFETCH(int, dpi);
    QFETCH(int, scale);
    QCOMPARE(::screenScale(dpi), scale);
    // versionText puts the same scale into its screen line, after the width, height and dpi it is
    // given, ending in CRLF.
    QVERIFY(versionText(u"/opt/q/quillmark"_qs, {1920, 1080, dpi}, u"clock"_qs)
                .contains(u"CurrentScreen 1920 x 1080 / %1dpi x %2%\r\n"_qs.arg(dpi).arg(scale)));
}

void TestHelp::helpFileSearch_data() {
    QTest::addColumn<QString>("at"); // where the manual lies, relative to the temporary folder
    QTest::addColumn<bool>("found");
    QTest::newRow("beside the program") << u"tools/sub/quillmark.html"_qs << true;
    QTest::newRow("one folder up") << u"tools/quillmark.html"_qs << true;
    QTest::newRow("only in the data folder") << u"share/quillmark/quillmark.html"_qs << true;
    QTest::newRow("in a folder beside, not above") << u"tools/other/quillmark.html"_qs << false;
}

// Lays out a temporary tree with the program at tools/sub/quillmark and the data folder at
// share/quillmark. It writes an empty manual at the row's place and checks whether the search
// finds exactly that path.
void TestHelp::helpFileSearch() {
    QFETCH(QString, at);
    QFETCH(bool, found);
    QTemporaryDir root;
    const QDir dir(root.path());
    // tools/sub is made in every row, because the program sits there even when the manual lies
    // elsewhere.
    QVERIFY(dir.mkpath(u"tools/sub"_qs));
    QVERIFY(dir.mkpath(QFileInfo(dir.filePath(at)).path()));
    QFile manual(dir.filePath(at));
    QVERIFY(manual.open(QIODevice::WriteOnly));
    manual.close();

    const QString program = dir.filePath(u"tools/sub/quillmark"_qs);
    const QString result = findHelpFile(program, dir.filePath(u"share/quillmark"_qs));

    // A failed search gives an empty string. The not-found text names only the manual's file name,
    // whatever the program path.
    QCOMPARE(result, found ? dir.filePath(at) : QString());
    QCOMPARE(helpFileNotFoundText(program), u"HelpFile Not Found.\r\n\r\nquillmark.html"_qs);
}

QTEST_GUILESS_MAIN(TestHelp)
#include "tst_help.moc"
