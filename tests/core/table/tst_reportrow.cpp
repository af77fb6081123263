#include "core/table/ReportRows.h"

#include <QTest>

#include <vector>

// A row keeps its texts' ends in itself when they are few and short, on the heap otherwise:
// either way every text reads back, and a moved row keeps them.
class TestReportRow : public QObject {
    Q_OBJECT

private slots:
    void textsReadBack_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("textLength");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("a statement's twelve") << 12 << 7;
        QTest::newRow("thirteen") << 13 << 3;
        QTest::newRow("texts of 255 characters") << 12 << 255;
        QTest::newRow("texts of 256 characters") << 12 << 256;
        QTest::newRow("past 65,535 characters") << 3 << 30000;
        QTest::newRow("empty texts") << 12 << 0;
    }
    void textsReadBack() {
        QFETCH(int, count);
        QFETCH(int, textLength);
        QString all;
        std::vector<int> ends;
        for (int i = 0; i < count; ++i) {
            all += QString(textLength, QChar(u'a' + i));
            ends.push_back(int(all.size()));
        }
        ReportRow row;
        row.point(all.constData(), ends.data(), count);
        row.line = 7;
        ReportRow moved = std::move(row);
        // A row that held a text before takes the moved one's place.
        const QString before = QStringLiteral("x");
        const int beforeEnd = 1;
        ReportRow assigned;
        assigned.point(before.constData(), &beforeEnd, 1);
        assigned = std::move(moved);
        QCOMPARE(assigned.count(), count);
        QCOMPARE(assigned.line, 7);
        QCOMPARE(assigned.length(), all.size());
        for (int i = 0; i < count; ++i)
            QCOMPARE(assigned.text(i), QString(textLength, QChar(u'a' + i)));
        QCOMPARE(assigned.text(count), QStringView());
    }
};

QTEST_GUILESS_MAIN(TestReportRow)
#include "tst_reportrow.moc"
