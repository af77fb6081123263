#include "support/ProgramRun.h"
#include "support/StatementFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace StatementFixture;

namespace {

// The twelve quoted fields of one detail line; the payment defaults to the use amount, so only the
// instalment rows give a different one.
QString line(const QString& date, const QString& merchant, const QString& amount,
             const QString& pay = {}, const QString& kind = u"１回"_qs, const QString& count = {},
             const QString& region = u"国内"_qs) {
    return quoted({u"本人"_qs, u"ショッピング"_qs, date, merchant, amount, kind, count, QString(),
                   pay.isEmpty() ? amount : pay, region, QString(), QString()});
}

// A year of statements, paid on the 10th of each month of 2025: a subscription whose price goes
// up in July, a supermarket, and one month's own story each.
QStringList month(int m) {
    // Use dates fall in the month before payment, so for m = 3 this is "2025/02/"; for m = 1 it
    // would be month 00, which is why before switches to December 2024.
    const QString used = u"2025/%1/"_qs.arg(m - 1, 2, 10, QLatin1Char('0'));
    const QString before = m == 1 ? u"2024/12/"_qs : used;
    QStringList lines{
        line(before + u"03"_qs, u"動画サービス"_qs, m < 7 ? u"1,490"_qs : u"1,990"_qs),
        line(before + u"05"_qs, u"スーパーＡ"_qs, m % 2 ? u"2,000"_qs : u"5,000"_qs)};
    switch (m) {
    case 1:
        lines << line(u"2024/12"_qs, u"ＪＣＢ年会費"_qs, u"1,375"_qs);
        break;
    case 3:
        lines << line(u"2025/02/14"_qs, u"書店"_qs, u"1,200"_qs)
              << line(u"2025/02/14"_qs, u"書店"_qs, u"1,200"_qs);
        break;
    case 4:
        lines << line(u"2025/03/15"_qs, u"靴店"_qs, u"6,000"_qs)
              << line(u"2025/03/15"_qs, u"靴店"_qs, u"-6,000"_qs);
        break;
    case 5:
    case 6:
        lines << line(u"2025/04/20"_qs, u"家具店"_qs, u"8,000"_qs);
        break;
    case 8:
    case 9:
    case 10:
        lines << line(u"2025/07/01"_qs, u"家電店"_qs, u"60,000"_qs, u"20,000"_qs, u"分割"_qs,
                      u"%1/3"_qs.arg(m - 7));
        break;
    case 11:
        lines << line(u"2025/10/05"_qs, u"HOTEL PARIS"_qs, u"30,000"_qs, {}, u"１回"_qs, {},
                      u"海外"_qs);
        break;
    case 12:
        lines << line(u"2025/11/20"_qs, u"スーパーＡ"_qs, u"40,000"_qs);
        break;
    }
    return lines;
}

} // namespace

// --check as the program runs it, on a year of statements.
class TestCheckRun : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QStringList files;

    using Ran = ProgramRun;
    Ran run(const QStringList& arguments) {
        // Each run gets a data directory inside the temporary one, which the first test checks is
        // never created.
        return runProgram(QUILLMARK_PROGRAM, arguments, dir.filePath(u"data"_qs));
    }

private slots:
    void initTestCase() {
        for (int m = 1; m <= 12; ++m) {
            const QString name = u"2025%1meisai.csv"_qs.arg(m, 2, 10, QLatin1Char('0'));
            files << writeStatement(
                dir.path(), name,
                statement(u"2025/%1/10"_qs.arg(m, 2, 10, QLatin1Char('0')), month(m)));
        }
    }

    void findsWhatTheYearHolds() {
        const Ran ran = run(QStringList{u"--check"_qs, u"--"_qs} + files);
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.err, QByteArray());
        const QJsonObject document = QJsonDocument::fromJson(ran.out).object();
        // "kind month:line+month:line=amount"
        QStringList found;
        for (const QJsonValue& value : document[u"findings"].toArray()) {
            const QJsonObject finding = value.toObject();
            QStringList lines;
            for (const QJsonValue& place : finding[u"lines"].toArray()) {
                const QJsonObject at = place.toObject();
                // The month is read from characters 5 and 6 of the sheet name, and that month's
                // file must be the path reported.
                const int m = at[u"sheet"].toString().mid(4, 2).toInt();
                QCOMPARE(at[u"path"].toString(), files[m - 1]);
                lines << u"%1:%2"_qs.arg(m).arg(at[u"line"].toInt());
            }
            found << finding[u"kind"].toString() + u' ' + lines.join(u'+') + u'=' +
                         QString::number(finding[u"amount"].toInteger());
            QVERIFY(!finding[u"reason"].toString().isEmpty());
        }
        QStringList subscription;
        for (int m = 1; m <= 12; ++m)
            subscription << u"%1:1"_qs.arg(m);
        QCOMPARE(found, (QStringList{
                            u"double 5:3+6:3=16000"_qs,
                            u"double 3:3+3:4=2400"_qs,
                            u"recurring "_qs + subscription.join(u'+') + u"=1990"_qs,
                            u"new 11:3=30000"_qs,
                            u"new 8:3=20000"_qs,
                            u"new 5:3=8000"_qs,
                            u"new 4:3+4:4=0"_qs,
                            u"new 3:3+3:4=2400"_qs,
                            u"large 12:3=40000"_qs,
                            u"large 8:3=20000"_qs,
                            u"fee 1:3=1375"_qs,
                            u"overseas 11:3=30000"_qs,
                        }));
        // The count matches the twelve findings listed above, and findings[2], the subscription,
        // must name the price rise in its reason.
        QCOMPARE(document[u"count"].toInt(), 12);
        QVERIFY(document[u"findings"][2][u"reason"].toString().contains(u"1,490円から1,990円に"));
        // It reads no library and makes none.
        QVERIFY(!QDir(dir.filePath(u"data"_qs)).exists());
    }

    void exitStatus_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // An unreadable file ends the run with 1, and --check with no files is bad usage, 2.
        QTest::newRow("a file not read") << QStringList{u"--check"_qs, u"missing.csv"_qs} << 1;
        QTest::newRow("no files") << QStringList{u"--check"_qs} << 2;
    }
    void exitStatus() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QCOMPARE(run(arguments).status, status);
    }
};

QTEST_GUILESS_MAIN(TestCheckRun)
#include "tst_checkrun.moc"
