/*
 * Checks the close decision and the page wipe. decideClose takes whether the session is ending,
 * the close-query and save-status boxes, and a callback that asks the user. The table fixes when
 * that callback is called, whether the window closes and whether a full settings save follows.
 * wipedPage turns a page's text into question marks while keeping its layout.
 */
#include "core/session/CloseProcedure.h"

#include <QtTest>

class CloseProcedureTest : public QObject {
    Q_OBJECT
private slots:
    void decision_data();
    void decision();
    void wipeKeepsLineLengthsAndEncoding_data();
    void wipeKeepsLineLengthsAndEncoding();
};

void CloseProcedureTest::decision_data() {
    QTest::addColumn<bool>("sessionEnding");
    QTest::addColumn<bool>("closeQuery");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("saveStatus");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("fullSave");

    // A session end closes without asking, even with the query box on; the save-status box alone
    // picks a full save.
    QTest::newRow("session ends, save status")
        << true << true << false << true << false << true << true;
    QTest::newRow("session ends, no save status")
        << true << true << false << false << false << true << false;
    // The user is asked only with the query box on and no session ending, and No keeps the window
    // open.
    QTest::newRow("asked, No") << false << true << false << true << true << false << false;
    QTest::newRow("asked, Yes, save status")
        << false << true << true << true << true << true << true;
    QTest::newRow("asked, Yes, no save status")
        << false << true << true << false << true << true << false;
    QTest::newRow("not asked, save status")
        << false << false << false << true << false << true << true;
    QTest::newRow("not asked, no save status")
        << false << false << false << false << false << true << false;
}

void CloseProcedureTest::decision() {
    QFETCH(bool, sessionEnding);
    QFETCH(bool, closeQuery);
    QFETCH(bool, answer);
    QFETCH(bool, saveStatus);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    QFETCH(bool, fullSave);

    DisplayOptions options;
    options.cbCloseQuery1 = closeQuery;
    options.cbSaveStatus1 = saveStatus;
    bool queryEndSession = sessionEnding;
    bool wasAsked = false;
    const CloseDecision decision = decideClose(queryEndSession, options, [&] {
        wasAsked = true;
        return answer;
    });
    QCOMPARE(wasAsked, asked);
    QCOMPARE(decision.close, closes);
    // The save kind is checked only for rows that close; the No row expects none.
    if (closes)
        QCOMPARE(decision.save == SettingsSave::Full, fullSave);
    // decideClose takes the session-end flag by reference and leaves it cleared in every row.
    QVERIFY(!queryEndSession);
}

void CloseProcedureTest::wipeKeepsLineLengthsAndEncoding_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("wiped");
    // Each character becomes one mark, so the 11 characters of the cell give 11 marks. The BOM and
    // the blank line stay, and a last line without a break gains a CRLF.
    QTest::newRow("utf-8 page") << QByteArray("\xEF\xBB\xBF<td>合計</td>\r\n\r\nab")
                                << QByteArray("\xEF\xBB\xBF???????????\r\n\r\n??\r\n");
    // Lone line feeds come back as CRLF pairs.
    QTest::newRow("lone line feeds") << QByteArray("\xEF\xBB\xBF"
                                                   "abc\nd\n")
                                     << QByteArray("\xEF\xBB\xBF???\r\n?\r\n");
    // Without a BOM the page is not read as UTF-8. Its five bytes give three marks, so characters
    // of that code page are counted, not bytes.
    QTest::newRow("code page 932") << QByteArray("\x8D\x87\x8C\x76x\r\n") << QByteArray("???\r\n");
}

void CloseProcedureTest::wipeKeepsLineLengthsAndEncoding() {
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, wiped);
    QCOMPARE(wipedPage(contents), wiped);
}

QTEST_GUILESS_MAIN(CloseProcedureTest)
#include "tst_closeprocedure.moc"
