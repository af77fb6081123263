/*
 * Checks the status text made for a finished batch. The inputs are the batch's paths, its source,
 * the file read last, and the names that were saved again by a spreadsheet program or refused for
 * an already-shown payment date.
 */
#include "core/opening/BatchStatus.h"

#include <QTest>

#include <optional>

class TestBatchStatus : public QObject {
    Q_OBJECT

private slots:
    void saysWhatTheBatchDid_data();
    void saysWhatTheBatchDid();
    void batchOfNoFilesLeavesTheStatus();
};

void TestBatchStatus::saysWhatTheBatchDid_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("fromDialog");
    QTest::addColumn<QStringList>("resaved");
    QTest::addColumn<QStringList>("samePayDate");
    QTest::addColumn<QString>("status");
    const QStringList one{u"/s/b.csv"_qs};
    // Both two-path rows give b first. The third field, "/s/a.csv", is the file read last.
    const QStringList two{u"/s/b.csv"_qs, u"/s/a.csv"_qs};
    QTest::newRow("one file") << one << false << QStringList() << QStringList() << u"a.csv"_qs;
    QTest::newRow("one file saved again")
        << one << false << QStringList{u"a.csv"_qs} << QStringList()
        << u"表計算ソフトで保存し直されたファイルです: a.csv"_qs;
    // The refusal is why nothing new shows, so it wins over the note.
    QTest::newRow("one file refused for its date")
        << one << false << QStringList{u"a.csv"_qs} << QStringList{u"a.csv"_qs}
        << u"同じお支払日の明細が既に開かれています: a.csv"_qs;
    // A drop names the first path as given and the last file read, joined by " .. " and followed
    // by the count.
    QTest::newRow("dropped files")
        << two << false << QStringList() << QStringList() << u"b.csv .. a.csv , 2 files"_qs;
    // From the dialog, the first name is taken in name order, a before b. Each note follows after
    // two spaces, and the refused names are joined by a comma.
    QTest::newRow("chosen files, both notes")
        << two << true << QStringList{u"b.csv"_qs} << QStringList{u"a.csv"_qs, u"b.csv"_qs}
        << u"a.csv .. a.csv , 2 files  表計算ソフトで保存し直されたファイルです: b.csv  "
           u"同じお支払日の明細が既に開かれています: a.csv, b.csv"_qs;
}

void TestBatchStatus::saysWhatTheBatchDid() {
    QFETCH(QStringList, paths);
    QFETCH(bool, fromDialog);
    QFETCH(QStringList, resaved);
    QFETCH(QStringList, samePayDate);
    QFETCH(QString, status);
    const std::optional<QString> said =
        batchStatusText({paths, fromDialog, u"/s/a.csv"_qs, resaved, samePayDate});
    QVERIFY(said);
    QCOMPARE(*said, status);
}

void TestBatchStatus::batchOfNoFilesLeavesTheStatus() {
    // An empty batch gives no text, so the status already shown stays.
    QVERIFY(!batchStatusText({{}, true, u"/s/a.csv"_qs, {}, {}}));
}

QTEST_GUILESS_MAIN(TestBatchStatus)
#include "tst_batchstatus.moc"
